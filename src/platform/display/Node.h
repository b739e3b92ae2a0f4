#pragma once

#include "platform/Signal.h"
#include "platform/TreeNode.h"
#include "platform/display/Touch.h"

namespace platform::display {

namespace internal {
class Painter;
}

/// A node of the battlefield tree. By itself it is a container that shows only its children.
class Node : public TreeNode<Node> {
public:
    /// When false, touches pass through the node and everything below it.
    bool touchable = true;
    /// Fingers have acted on this node or below it. It runs once per event, after the children's.
    Signal<const TouchEvent&> onTouch;

    /// The topmost visible, touchable node whose box holds `point`, given in this node's coordinates.
    Node* hitTest(Point point);

protected:
    friend class internal::Painter;
    /// Draws the node's own content.
    virtual void paint(internal::Painter&) const {}
};

} // namespace platform::display
