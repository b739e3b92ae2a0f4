#pragma once

#include "platform/geometry.h"

#include <memory>
#include <vector>

namespace platform::display {

class Node;

/// `hover` is a mouse that moves with no button held; `stationary` is a finger that rests while another acts.
enum class TouchPhase { hover, began, moved, stationary, ended };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::began;
    /// In the stage's coordinates, whose origin is the viewport's corner.
    Point position;
    Point previousPosition;
    /// The node on which the finger came down. It stays the target until the finger lifts.
    std::shared_ptr<Node> target;

    Point locationIn(const Node& node) const;
    Point previousLocationIn(const Node& node) const;
};

struct TouchEvent {
    /// Every finger on the screen, in the order in which they came down.
    std::vector<Touch> touches;

    /// Those whose target is `node` or lies below it.
    std::vector<Touch> touchesOn(const Node& node) const;
    std::vector<Touch> touchesOn(const Node& node, TouchPhase phase) const;
};

} // namespace platform::display
