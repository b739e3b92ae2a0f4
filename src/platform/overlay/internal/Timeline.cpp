/*
 * Turns a clip's frame number into the visibility and placement of one child, blending between the
 * two keys around that frame.
 */
#include "platform/overlay/internal/Timeline.h"

#include <numbers>

namespace platform::overlay {
namespace {

// Maps the linear share from 0 to 1 onto a curve that keeps both ends. At 0.5, ease in gives 0.25,
// ease out 0.75, and both together 0.5.
double eased(double share, const Keyframe& key) {
    if (key.easeIn && key.easeOut)
        return share * share * (3 - 2 * share);
    if (key.easeIn)
        return share * share;
    return key.easeOut ? share * (2 - share) : share;
}

} // namespace

bool Track::showsOn(int frame) const {
    return stretches.empty() || std::ranges::any_of(stretches, [frame](const auto& stretch) {
               return stretch.first <= frame && frame <= stretch.second;
           });
}

void Track::pose(Placement& placement, int frame) const {
    if (keys.empty())
        return;
    // The first key at or after the frame, so the keys must be sorted by frame.
    const auto next = std::ranges::lower_bound(keys, frame, {}, &Keyframe::frame);
    const Keyframe& to = next == keys.end() ? keys.back() : *next;
    const Keyframe& from = next == keys.begin() ? to : *std::prev(next);
    // Before the first key and after the last, both ends are the same key and the pose holds
    // there, which also avoids dividing by zero.
    const double share = &from == &to ? 1 : eased(1.0 * (frame - from.frame) / (to.frame - from.frame), to);
    const auto now = [&](double Keyframe::*value) { return std::lerp(from.*value, to.*value, share); };

    placement.x = rest.x + now(&Keyframe::x);
    placement.y = rest.y + now(&Keyframe::y);
    placement.scaleX = rest.scaleX * now(&Keyframe::scaleX);
    placement.scaleY = rest.scaleY * now(&Keyframe::scaleY);
    placement.rotation = rest.rotation + now(&Keyframe::degrees) * std::numbers::pi / 180;
    placement.alpha = rest.alpha * now(&Keyframe::alpha);
}

} // namespace platform::overlay
