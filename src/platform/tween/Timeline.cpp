/*
 * Maps label names to times and hands the tweening itself to a shared `Track`, keeping the handle
 * of the current run.
 */
#include "platform/tween/Timeline.h"

#include "platform/tween/internal/Track.h"

namespace platform::tween {

Timeline::Timeline() : track_(std::make_shared<internal::Track>()) {}

void Timeline::append(std::weak_ptr<Placement> target, double seconds, Goal goal, Ease ease, Callback onComplete) {
    track_->append(std::move(target), seconds, goal, ease, std::move(onComplete));
}

void Timeline::addLabel(const std::string& label, double seconds) {
    labels_[label] = seconds;
}

void Timeline::tweenTo(const std::string& label, Callback onComplete) {
    // The earlier run ends even if the label is unknown and `at` throws.
    kill();
    playing_ = track_->playTo(internal::toTicks(labels_.at(label)), std::move(onComplete));
}

} // namespace platform::tween
