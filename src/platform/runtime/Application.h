#pragma once

#include "platform/display/Bitmap.h"
#include "platform/runtime/input.h"
#include "platform/runtime/runtime.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform::runtime {

namespace internal {
class Pointers;
class Window;
} // namespace internal

/// The frame loop. With a window, `run` feeds it the player's input and the real time. Headless, its
/// owner posts the input and steps it on a virtual clock; nothing is heard, and nothing drawn unless asked.
///
/// There is one at a time, made before the game and destroyed after it.
class Application {
public:
    struct Options {
        bool headless = true;
        std::string title;
        Size size{1136, 640};
        /// Takes the desktop's size in place of `size`.
        bool fullscreen = false;
        std::uint64_t seed = 1;
        /// In place of the system's date.
        std::optional<Date> date;
    };

    /// Throws `std::runtime_error` if the settings file is malformed or no window can be opened.
    explicit Application(const Options& options);
    Application() : Application(Options{}) {}
    ~Application();

    /// The one door for input. Events take effect, in order, at the start of the next frame.
    void post(input::Event event);
    /// Runs frames of a thirtieth of a second each, without drawing or waiting.
    void step(int frames = 1);
    /// Runs one frame that comes that long after the last, as on a busy machine.
    void stepLate(int milliseconds);
    /// Draws the screen as it stands, and shows it if there is a window.
    void draw();
    display::Bitmap screenshot();

    /// Runs in real time until the game exits or the window is closed. Needs a window.
    void run();
    bool hasExited() const;
    /// Lets frames run again after the game has exited.
    void cancelExit();

private:
    void runFrame(std::int64_t elapsed);
    void deliverInput();
    void deliver(const input::Event& event);
    void setActive(bool active);
    void restoreRenderer();

    std::unique_ptr<internal::Window> window_;
    std::unique_ptr<internal::Pointers> pointers_;
    std::vector<input::Event> pending_;
    bool active_ = true;
    std::int64_t frameCount_ = 0;
};

/// Reads "1136x640". Throws `std::runtime_error` for other text, and for a screen that the game cannot be fitted to.
Size parseScreenSize(const std::string& text);

} // namespace platform::runtime
