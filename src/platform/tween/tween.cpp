/*
 * Runs a lone tween as a one-step track; `onComplete` goes in as the arrival callback, because the
 * track's destination is that step's end.
 */
#include "platform/tween/tween.h"

#include "platform/tween/internal/Track.h"

namespace platform::tween {

Handle to(std::weak_ptr<Placement> target, double seconds, Goal goal, Ease ease, Callback onComplete) {
    const auto track = std::make_shared<internal::Track>();
    track->append(std::move(target), seconds, goal, ease, {});
    return track->playTo(track->duration(), std::move(onComplete));
}

void killAll() {
    internal::Track::stopAll();
}

} // namespace platform::tween
