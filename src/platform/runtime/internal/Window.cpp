/*
 * Opens the SDL window with its renderer and sound device, and turns SDL's event queue into
 * `input::Event` values. The constructor's order matters: hints, video driver, screen size,
 * window, renderer, then sound, and the destructor takes them down in reverse. `takeEvents` drains
 * the queue through the two `translate` overloads, which pass buttons, fingers and keys to the
 * free helpers and drop whatever gives no value. The screen size goes into the shared environment,
 * from which the renderer and `fingerEvent` read it.
 */
#include "platform/runtime/internal/Window.h"

#include "platform/audio/internal/Device.h"
#include "platform/runtime/internal/Environment.h"
#include "platform/runtime/internal/QuietErrors.h"
#include "platform/runtime/internal/graphics.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <unistd.h>

namespace platform::runtime::internal {
namespace {

/// With no display SDL falls back on drivers that show nothing; those count only when asked for by name.
bool hasDisplay() {
    // Lives until the function returns, so it covers the probing of drivers, and standard error is
    // back before the constructor throws its own message.
    const QuietErrors quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // The hint also reflects the environment variable SDL_VIDEODRIVER, so a run with
    // SDL_VIDEODRIVER=dummy passes, while the same driver reached by fallback counts as no
    // display.
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

/// Without a graphics card OpenGL is emulated, at a great cost in memory, so SDL's software renderer does
/// better. Only on X11 can it show its picture without OpenGL.
void avoidEmulatedOpenGl() {
    constexpr std::array cards{"/dev/dri", "/dev/nvidiactl", "/dev/dxg", "/dev/mali0"};
    // `F_OK` asks only whether the device node exists, not whether it may be opened. The driver's
    // name is there to compare because `hasDisplay` has already started the video subsystem.
    if (std::ranges::any_of(cards, [](const char* device) { return access(device, F_OK) == 0; }) ||
        std::string_view(SDL_GetCurrentVideoDriver()) != "x11")
        return;
    // Both hints must be set before the window and renderer are made. The second keeps SDL from
    // putting the window's surface on the screen through an accelerated renderer, which would
    // bring the emulated OpenGL back.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Size desktopSize(Size fallback) {
    SDL_DisplayMode mode;
    return SDL_GetDesktopDisplayMode(0, &mode) == 0 ? Size{mode.w, mode.h} : fallback;
}

// Mouse positions need no scaling here: SDL maps them to the renderer's logical size, even after
// the window was resized.
Point pointAt(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

// Serves presses and releases alike, as `event.state` tells them apart. Side buttons give nothing.
std::optional<input::Event> buttonEvent(const SDL_MouseButtonEvent& event) {
    const auto of = [&](input::Button button) {
        return input::MouseButton{button, event.state == SDL_PRESSED, pointAt(event.x, event.y)};
    };
    switch (event.button) {
    case SDL_BUTTON_LEFT:
        return of(input::Button::left);
    case SDL_BUTTON_RIGHT:
        return of(input::Button::right);
    case SDL_BUTTON_MIDDLE:
        return of(input::Button::middle);
    default:
        return std::nullopt;
    }
}

std::optional<input::Event> fingerEvent(const SDL_TouchFingerEvent& event, input::Action action) {
    // A touchpad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return std::nullopt;
    // SDL gives finger positions as fractions of the window, so 0.25 on a screen 1280 wide becomes
    // 320.
    const Point position{double{event.x} * screenSize().width, double{event.y} * screenSize().height};
    // SDL's finger ids have 64 bits. The mask keeps the low 31, so the id fits an `int` and is not
    // negative: 0x80000005 becomes 5.
    return input::Finger{static_cast<int>(event.fingerId & std::numeric_limits<int>::max()), action, position};
}

std::optional<input::Event> keyEvent(const SDL_KeyboardEvent& event) {
    // A held key acts once, except backspace, which goes on deleting.
    if (event.repeat && event.keysym.sym != SDLK_BACKSPACE)
        return std::nullopt;
    switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
    case SDLK_AC_HOME:
    case SDLK_AC_SEARCH:
    case SDLK_MENU:
        return Key::back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::enter;
    case SDLK_BACKSPACE:
        return Key::backspace;
    default:
        return std::nullopt;
    }
}

} // namespace

Window::Window(const Application::Options& options) {
    // Without these two hints SDL would also report a touch as a mouse press and a mouse press as
    // a touch, and one press would be handled twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL holds the screen saver off by default; here it stays allowed until `keepAwake` is
    // called.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!hasDisplay())
        throw std::runtime_error("no display to open a window on: neither X11 nor Wayland answers");
    avoidEmulatedOpenGl();

    const Size size = options.fullscreen ? desktopSize(options.size) : options.size;
    // Must come before `createRenderer`, which takes its logical size from `screenSize()`.
    environment().screen = size;
    // Making the renderer can replace the system's window, so it is shown only afterwards.
    const Uint32 flags =
        SDL_WINDOW_HIDDEN | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                               size.height, flags);
    if (!window_)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    createRenderer(window_);
    SDL_ShowWindow(window_);
    sound_ = audio::internal::Device::open();
}

Window::~Window() {
    // The sound device and the renderer go while SDL still runs, and the renderer before the
    // window that it draws to.
    sound_.reset();
    destroyRenderer();
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::restoreRenderer() {
    createRenderer(window_);
}

std::vector<input::Event> Window::takeEvents(bool wait) {
    // With a null argument SDL leaves the event in the queue, so the loop below still finds it.
    // The result can be empty even after a wait, if nothing that came has a translation.
    if (wait)
        SDL_WaitEvent(nullptr);
    std::vector<input::Event> events;
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (auto translated = translate(event))
            events.push_back(std::move(*translated));
    return events;
}

std::optional<input::Event> Window::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        // Closing the window only sets the exit flag; no event is passed on.
        runtime::exit();
        return std::nullopt;
    case SDL_WINDOWEVENT:
        return translate(event.window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return buttonEvent(event.button);
    case SDL_MOUSEMOTION:
        return input::MouseMove{pointAt(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
        return input::Wheel{event.wheel.y};
    case SDL_FINGERDOWN:
        return fingerEvent(event.tfinger, input::Action::down);
    case SDL_FINGERMOTION:
        return fingerEvent(event.tfinger, input::Action::move);
    case SDL_FINGERUP:
        return fingerEvent(event.tfinger, input::Action::up);
    case SDL_KEYDOWN:
        return keyEvent(event.key);
    case SDL_TEXTINPUT:
        return input::Text{event.text.text};
    case SDL_RENDER_DEVICE_RESET:
        return input::RendererLost{};
    default:
        return std::nullopt;
    }
}

std::optional<input::Event> Window::translate(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        minimised_ = true;
        return input::Focus{false};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        // Reports focus only on the way back from being minimised or hidden: maximising an
        // ordinary window gives nothing. If the keyboard focus is not here yet,
        // `SDL_WINDOWEVENT_FOCUS_GAINED` reports it later.
        if (std::exchange(minimised_, false) && SDL_GetKeyboardFocus() == window_)
            return input::Focus{true};
        return std::nullopt;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // Clearing the flag here keeps a restore event that follows from reporting the same focus
        // again.
        minimised_ = false;
        return input::Focus{true};
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return input::Focus{false};
    case SDL_WINDOWEVENT_LEAVE:
        return input::MouseLeave{};
    default:
        return std::nullopt;
    }
}

} // namespace platform::runtime::internal
