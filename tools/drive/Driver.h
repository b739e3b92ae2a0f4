#pragma once

#include "platform/runtime/Application.h"

#include <map>
#include <stdexcept>

namespace game {
class Vorul2Start;
}
namespace platform::overlay {
class Node;
}

namespace drive {

using platform::Point;
using platform::runtime::Key;

/// The game would not do what it was asked to.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs the real game from start-up, headless, and acts on it only as a player could. Positions are window
/// pixels, and whatever cannot be done throws `Failure`. The game's world is made once, so a process has one driver.
class Driver {
public:
    using Options = platform::runtime::Application::Options;
    static constexpr int defaultPatience = 3000;

    explicit Driver(const Options& options = {});
    ~Driver();

    void step(int frames = 1);
    /// Steps until the current state has that class name and the gate is still.
    void until(std::string_view state, int maxFrames = defaultPatience);
    /// Steps until `done` holds; `what` names it in the failure.
    void until(const std::function<bool()>& done, std::string_view what, int maxFrames = defaultPatience);

    /// Fingers take effect together, at the next frame.
    void down(int finger, Point position);
    void move(int finger, Point position);
    void up(int finger);
    /// A finger down, a frame, up, a frame.
    void tap(Point position);
    /// Taps the overlay instance at a path such as "ScreenMainMenu/menuCM/playButton".
    void press(std::string_view path);
    bool canPress(std::string_view path) const;
    /// Each takes a frame.
    void type(std::string text);
    void key(Key key);

    /// Whether start-up has made the world and loaded its data. Asking for the world earlier would make it too soon.
    bool hasLoaded() const;
    /// The class name of the current state; empty before the first.
    std::string state() const;
    static platform::overlay::Node& visibleInstance(std::string_view path);
    /// What a visible text field reads.
    std::string text(std::string_view path) const;
    void shot(const std::string& file);

    platform::runtime::Application& application() { return application_; }

private:
    Point& heldFinger(int finger);

    platform::runtime::Application application_;
    std::unique_ptr<game::Vorul2Start> game_;
    std::map<int, Point> fingers_;
};

} // namespace drive
