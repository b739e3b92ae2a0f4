/*
 * Finds the topmost node at a point given in this node's coordinates, trying children from last to
 * first before the node itself.
 */
#include "platform/display/Node.h"

#include "platform/Reversed.h"

namespace platform::display {

Node* Node::hitTest(Point point) {
    if (!visible || !touchable || scaleX == 0 || scaleY == 0)
        return nullptr;
    for (const auto& child : Reversed(children()))
        if (Node* hit = child->hitTest(child->matrix().inverted().apply(point)))
            return hit;
    return contentBounds().contains(point) ? this : nullptr;
}

} // namespace platform::display
