/*
 * Drives the game frame by frame, either in real time from a window or by explicit steps. Posted
 * events wait in a queue until the next frame, which first moves the clock, then delivers them,
 * and then advances requests, time-outs, tweens and both trees. Drawing is separate, so a frame
 * can run without it. The request to exit lives in the shared environment and is checked between
 * frames, so a frame that has begun is finished.
 */
#include "platform/runtime/Application.h"

#include "platform/display/Stage.h"
#include "platform/net/internal/requests.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/internal/Environment.h"
#include "platform/runtime/internal/Pointers.h"
#include "platform/runtime/internal/Window.h"
#include "platform/runtime/internal/clock.h"
#include "platform/runtime/internal/graphics.h"
#include "platform/runtime/internal/memory.h"
#include "platform/runtime/internal/overlayHost.h"
#include "platform/runtime/settings.h"
#include "platform/tween/internal/Track.h"

#include <chrono>
#include <cstdio>
#include <fmt/core.h>
#include <stdexcept>
#include <thread>

namespace platform::runtime {
namespace {

// Memory is given back about once a second at full pace, not on every frame.
constexpr int framesBetweenReleases = framesPerSecond;

constexpr Size smallestScreen{240, 160};
constexpr Size largestScreen{8192, 8192};

// Merges several lambdas into one visitor. An exact parameter type beats a generic `auto`, so a
// generic lambda can take the remaining alternatives.
template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

/// Keeps real frames a thirtieth of a second apart by sleeping.
class Pacer {
public:
    /// Sleeps until the next frame is due and gives the time since the last one. A frame that is on time
    /// counts as exactly one period, so that the scheduler's jitter never reaches the game.
    internal::Ticks waitForFrame() {
        const auto now = std::chrono::time_point_cast<Duration>(Clock::now());
        // A longer gap is a suspended machine, not time that the player has seen pass.
        const Duration elapsed = now - last_ > longestFrame ? period : std::max(period, now - last_);
        // The next frame is due one period after the last, or at once if that has passed. With a
        // period of about 33 ms, a frame that arrives after 20 ms sleeps 13 more and counts as 33;
        // one that arrives after 50 ms does not sleep and counts as 50. Lost time is never made up
        // with a burst of frames.
        last_ = std::max(now, last_ + period);
        std::this_thread::sleep_until(last_);
        return elapsed.count();
    }

private:
    using Clock = std::chrono::steady_clock;
    using Duration = std::chrono::duration<internal::Ticks, std::ratio<1, internal::ticksPerSecond>>;
    static constexpr Duration period{internal::ticksPerFrame};
    static constexpr std::chrono::seconds longestFrame{1};

    std::chrono::time_point<Clock, Duration> last_ = std::chrono::time_point_cast<Duration>(Clock::now());
};

bool isPointerEvent(const input::Event& event) {
    return std::holds_alternative<input::Finger>(event) || std::holds_alternative<input::MouseButton>(event) ||
           std::holds_alternative<input::MouseMove>(event) || std::holds_alternative<input::MouseLeave>(event) ||
           std::holds_alternative<input::Wheel>(event);
}

// The overlay is drawn second, so that it lies over the display tree. The screen and screenshots
// share this order.
void drawTrees() {
    display::stage().draw();
    overlay::host::draw();
}

} // namespace

Application::Application(const Options& options) : pointers_(std::make_unique<internal::Pointers>()) {
    internal::setUpMemory();
    loadSettings();
    // Replaces the whole environment, so an exit requested under an earlier application does not
    // carry over.
    internal::environment() = {.headless = options.headless, .screen = options.size, .date = options.date};
    seedRandom(options.seed);
    internal::destroyRenderer();
    if (!options.headless)
        window_ = std::make_unique<internal::Window>(options);
}

Application::~Application() {
    // Runs before the members are destroyed, so the renderer goes while its window still exists.
    internal::destroyRenderer();
}

void Application::post(input::Event event) {
    pending_.push_back(std::move(event));
}

void Application::step(int frames) {
    // The exit is checked before each frame: if the second of five frames asks for it, the last
    // three do not run.
    for (int frame = 0; frame < frames && !hasExited(); ++frame)
        runFrame(internal::ticksPerFrame);
}

void Application::stepLate(int milliseconds) {
    if (!hasExited())
        runFrame(milliseconds * internal::ticksPerMillisecond);
}

void Application::run() {
    Pacer pacer;
    while (!hasExited()) {
        const bool asleep = window_->isMinimised();
        const internal::Ticks elapsed = pacer.waitForFrame();
        // Taken after the sleep, so that input which arrived during the wait still counts in this
        // frame.
        for (input::Event& event : window_->takeEvents(asleep))
            post(std::move(event));
        runFrame(elapsed);
        // A minimised window still runs its frames but is not drawn. The state is asked again
        // because it may have changed since the wait.
        if (!window_->isMinimised())
            draw();
    }
}

bool Application::hasExited() const {
    return internal::environment().exitRequested;
}

void Application::cancelExit() {
    internal::environment().exitRequested = false;
}

void Application::runFrame(std::int64_t elapsed) {
    // The clock moves first, so that input handlers and time-outs already see this frame's time.
    internal::advanceClock(elapsed);
    deliverInput();
    net::internal::pollRequests();
    internal::runTimeOuts();
    tween::internal::Track::advanceAll(elapsed);
    display::stage().advance(elapsed);
    overlay::host::step();
    onFrame().emit();
    // Counted before the test, so the first release comes after a full interval and not on the
    // first frame.
    if (++frameCount_ % framesBetweenReleases == 0) {
        assets::releaseEmbeddedPages();
        internal::releaseIdleTextures();
        internal::releaseFreeMemory();
    }
}

void Application::deliverInput() {
    // The queue is emptied before anything is delivered. An event that a handler posts therefore
    // waits for the next frame, and cannot disturb this loop.
    for (const input::Event& event : std::exchange(pending_, {})) {
        // The touches gathered so far happened before a key, a text or a change of the window.
        if (!isPointerEvent(event))
            pointers_->flush();
        deliver(event);
    }
    // Touches after the last other event would otherwise wait for a later frame.
    pointers_->flush();
}

void Application::deliver(const input::Event& event) {
    std::visit(Overloaded{
                   [](const input::Text& text) { overlay::host::textInput(text.utf8); },
                   [](Key key) {
                       // The overlay hears the key first, but the signal is emitted whether or not
                       // the overlay used it.
                       overlay::host::keyDown(key);
                       onKeyDown().emit(key);
                   },
                   [this](input::Focus focus) { setActive(focus.active); },
                   [this](input::RendererLost) { restoreRenderer(); },
                   [this](const auto& pointerEvent) { pointers_->handle(pointerEvent); },
               },
               event);
}

void Application::setActive(bool active) {
    // Only a change is announced: the application starts active, so a first event that says it is
    // active emits nothing.
    if (std::exchange(active_, active) != active)
        (active ? onActivate() : onDeactivate()).emit();
}

void Application::restoreRenderer() {
    if (window_)
        window_->restoreRenderer();
    else
        internal::destroyRenderer();
    // Emitted last, once the old renderer has been dealt with, and also when headless.
    display::stage().onRendererRestored.emit();
}

void Application::draw() {
    internal::clear();
    drawTrees();
    internal::present();
}

display::Bitmap Application::screenshot() {
    return internal::renderOffScreen(screenSize().width, screenSize().height, drawTrees);
}

Size parseScreenSize(const std::string& text) {
    Size size;
    char extra = 0;
    // The extra character catches trailing text: "1136x640" fills two fields, but "1136x640a"
    // fills three and is refused. Five characters a number keep the values within an int.
    const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &extra) == 2;
    if (!wellFormed || size.width < smallestScreen.width || size.height < smallestScreen.height ||
        size.width > largestScreen.width || size.height > largestScreen.height)
        throw std::runtime_error(fmt::format("bad size \"{}\": give WxH, from {}x{} to {}x{}", text,
                                             smallestScreen.width, smallestScreen.height, largestScreen.width,
                                             largestScreen.height));
    return size;
}

} // namespace platform::runtime
