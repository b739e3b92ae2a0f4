#pragma once

#include "platform/Placement.h"
#include "platform/Signal.h"

#include <memory>
#include <optional>

/// Moves nodes of either tree over real time, whatever the game's pause or speed. Targets are held weakly.
namespace platform::tween {

enum class Ease { linear, circInOut, quartOut };

/// Where a tween ends, as in `{.y = 0, .alpha = 1}`. What is left out is left alone.
struct Goal {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> alpha;
};

using Callback = std::function<void()>;

/// Starts moving `target` from where it stands.
Handle to(std::weak_ptr<Placement> target, double seconds, Goal goal, Ease ease, Callback onComplete = {});

/// Stops every tween and timeline where it stands, without completing it. A timeline can be played again.
void killAll();

} // namespace platform::tween
