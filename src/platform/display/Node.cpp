#include "platform/display/Node.h"

#include <ranges>

namespace platform::display {

Node* Node::hitTest(Point point) {
    if (!visible || !touchable || scaleX == 0 || scaleY == 0)
        return nullptr;
    for (const auto& child : children() | std::views::reverse)
        if (Node* hit = child->hitTest(child->matrix().inverted().apply(point)))
            return hit;
    return contentBounds().contains(point) ? this : nullptr;
}

} // namespace platform::display
