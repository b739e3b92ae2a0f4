#pragma once

#include "platform/runtime/internal/clock.h"
#include "platform/tween/tween.h"

#include <vector>

namespace platform::tween::internal {

using runtime::internal::Ticks;

Ticks toTicks(double seconds);

/// Steps in a row and a playhead: all of a timeline but its labels. A lone tween is a track of one step.
class Track : public std::enable_shared_from_this<Track> {
public:
    void append(std::weak_ptr<Placement> target, double seconds, Goal goal, Ease ease, Callback onComplete);
    /// The handle keeps the track alive. An earlier one must have been cancelled.
    Handle playTo(Ticks destination, Callback onArrival);

    Ticks duration() const { return steps_.empty() ? 0 : steps_.back().end; }

    static void advanceAll(Ticks elapsed);
    static void stopAll();

private:
    struct Step {
        std::weak_ptr<Placement> target;
        Ticks start = 0;
        Ticks end = 0;
        Goal goal;
        Ease ease = Ease::linear;
        Callback onComplete;
        std::optional<Placement> origin;

        void show(Ticks time);
    };

    void advance(Ticks elapsed);
    /// Gives the callbacks of the steps that it completes.
    std::vector<Callback> seek(Ticks time);
    void stop();

    std::vector<Step> steps_;
    Ticks playhead_ = 0;
    Ticks destination_ = 0;
    Callback onArrival_;
    bool playing_ = false;
    /// Changes at every start and stop, which tells a frame's work that a callback has overtaken it.
    int run_ = 0;
};

} // namespace platform::tween::internal
