/*
 * Converts touch positions to a node's coordinates and picks a node's touches out of an event.
 */
#include "platform/display/Touch.h"

#include "platform/display/Node.h"

namespace platform::display {

Point Touch::locationIn(const Node& node) const {
    return node.globalToLocal(position);
}

Point Touch::previousLocationIn(const Node& node) const {
    return node.globalToLocal(previousPosition);
}

std::vector<Touch> TouchEvent::touchesOn(const Node& node) const {
    // Filters a copy, so the event stays whole for other listeners and the fingers keep their
    // order.
    std::vector<Touch> found = touches;
    // A touch without a target belongs to no node, and must be ruled out before the target is
    // dereferenced.
    std::erase_if(found, [&](const Touch& touch) { return !touch.target || !node.contains(*touch.target); });
    return found;
}

std::vector<Touch> TouchEvent::touchesOn(const Node& node, TouchPhase phase) const {
    std::vector<Touch> found = touchesOn(node);
    std::erase_if(found, [&](const Touch& touch) { return touch.phase != phase; });
    return found;
}

} // namespace platform::display
