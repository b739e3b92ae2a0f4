#pragma once

#include "platform/tween/tween.h"

#include <map>
#include <string>

namespace platform::tween {

namespace internal {
class Track;
}

/// Tweens in a row, with a playhead that rests until it is sent to a label. Each step takes its start
/// values when the playhead first enters it. Destroying the timeline stops it, also from its own callback.
class Timeline {
public:
    Timeline();

    /// `onComplete` runs whenever the playhead reaches the step's end going forwards.
    void append(std::weak_ptr<Placement> target, double seconds, Goal goal, Ease ease, Callback onComplete = {});
    void addLabel(const std::string& label, double seconds);

    /// Plays forwards or backwards from where the playhead stands, in place of any earlier call, whose
    /// `onComplete` is dropped. `onComplete` runs on arrival, in the next frame at the earliest.
    void tweenTo(const std::string& label, Callback onComplete = {});
    void kill() { playing_.cancel(); }

private:
    std::shared_ptr<internal::Track> track_;
    std::map<std::string, double> labels_;
    Handle playing_;
};

} // namespace platform::tween
