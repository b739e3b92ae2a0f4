#pragma once

#include "platform/Signal.h"
#include "platform/TreeNode.h"
#include "platform/overlay/Filters.h"

#include <string>

namespace platform::overlay {

class Node;
struct DrawList;
struct DrawState;
struct FilteredPicture;

struct PointerEvent {
    /// In stage pixels.
    Point position;
    /// The innermost node under the pointer.
    Node* target = nullptr;
    bool stopped = false;

    /// The nodes above the one that is handling the event will not hear it.
    void stopPropagation() { stopped = true; }
};

using PointerSignal = Signal<PointerEvent&>;

/// Anything on the overlay. Nodes live in `shared_ptr`s and are owned by their parent; a node and its
/// ancestors stay alive while an event is passed through them.
class Node : public TreeNode<Node> {
public:
    Node();
    ~Node() override;

    /// The instance name; empty for most nodes that code makes.
    std::string name;
    /// When false, presses on what the node itself draws fall through to whatever lies beneath.
    bool takesPresses = true;
    /// When false, the children count as part of this node's own picture.
    bool childrenTakePresses = true;
    /// `filters.glow = Glow{0xFFCC00}`, `filters.colours = ColourMatrix::solid(0)`, `filters = {}`.
    Filters filters;

    /// These four bubble from the target up to the stage. A click is a press and a release on the same node.
    PointerSignal onPress;
    PointerSignal onRelease;
    PointerSignal onMove;
    PointerSignal onClick;
    /// The pointer is no longer over the node or any of its children, or the finger was lifted.
    PointerSignal onLeave;

    /// Sets both `takesPresses` and `childrenTakePresses`.
    void setInteractive(bool interactive) { takesPresses = childrenTakePresses = interactive; }
    /// Whether the node is visible and belongs to the frame that its clip is on.
    bool showing() const { return visible && inFrame_; }
    /// Whether it and all its ancestors are showing, up to the stage.
    bool onScreen() const;
    /// Where the pointer last was, in this node's coordinates.
    Point pointer() const;
    /// Whether the two nodes' boxes meet on the stage.
    bool overlaps(const Node& other) const { return globalBounds().intersects(other.globalBounds()); }

    /// The node that a press at `point`, in the parent's coordinates, would go to.
    Node* targetAt(Point point);
    /// Adds the pictures of the node and its children, bottom first.
    void collect(DrawList& list, const DrawState& parentState);

protected:
    virtual void collectContent(DrawList&, const DrawState&) {}
    /// Whether the node's own content covers a point in its own coordinates.
    virtual bool covers(Point) const { return false; }
    /// A label lets presses through to a sibling beneath it.
    virtual bool isLabel() const { return false; }
    /// Called on every node from the target up when the pointer goes down on it, and when that press ends.
    virtual void setHeld(bool) {}

private:
    friend class Clip;
    friend class ClipBuilder;
    friend class Stage;

    Node* targetAmongChildren(Point point);
    void collectPlain(DrawList& list, const DrawState& state);
    void collectFiltered(DrawList& list, const DrawState& state, const Filters& applied);

    bool inFrame_ = true;
    /// Unnamed art, whose presses belong to the parent.
    bool decoration_ = false;
    bool pressedLook_ = false;
    std::optional<Rect> mask_;
    std::unique_ptr<FilteredPicture> filtered_;
};

} // namespace platform::overlay
