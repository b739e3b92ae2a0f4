#pragma once

#include "platform/Signal.h"
#include "platform/runtime/Key.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The game's only source of time, chance and facts about the machine.
namespace platform::runtime {

inline constexpr int framesPerSecond = 30;

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

struct Date {
    int year = 0;
    /// January is 1.
    int month = 0;
    int day = 0;

    bool operator==(const Date&) const = default;
};

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
};

/// Milliseconds since start-up. The clock stands still within a frame.
int milliseconds();
Date today();
/// Local time. It is noon for as long as the date is a given one.
TimeOfDay timeOfDay();

/// Calls `action` between frames, once `delay` milliseconds have passed.
Handle timeOut(int delay, std::function<void()> action);

/// Uniform in [0, 1).
double random();
void seedRandom(std::uint64_t seed);

/// In pixels. It is fixed for the run: resizing the window only scales the picture.
Size screenSize();
/// Begins with three letters that name the platform, as in "LNX 2.26.5".
std::string versionText();

void keepAwake();
/// Ends the frame loop after the current frame.
void exit();

/// Every frame, whatever is paused or stopped; after tweens and the battlefield's frame event.
Signal<>& onFrame();
/// The window has gained or lost the foreground.
Signal<>& onActivate();
Signal<>& onDeactivate();
Signal<Key>& onKeyDown();

/// Writes a line to standard error if the environment has VORULENT_LOG=1.
void trace(std::string_view line);

} // namespace platform::runtime
