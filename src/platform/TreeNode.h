#pragma once

#include "platform/Placement.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

/// What the battlefield tree and the overlay have in common; `Node` is the tree's own base class.
///
/// A parent owns its children, which are drawn first to last; the link back to the parent is a plain
/// pointer that is cleared when the child is removed or the parent dies. Nodes live in `shared_ptr`s.
template <class Node>
class TreeNode : public Placement, public std::enable_shared_from_this<Node> {
public:
    TreeNode() = default;
    TreeNode(const TreeNode&) = delete;
    TreeNode& operator=(const TreeNode&) = delete;
    virtual ~TreeNode() { removeChildren(); }

    Node* parent() const { return static_cast<Node*>(parent_); }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }

    /// Puts the child on top, taking it from wherever it was.
    void addChild(std::shared_ptr<Node> child) { addChildAt(std::move(child), children_.size()); }

    void addChildAt(std::shared_ptr<Node> child, std::size_t index) {
        child->removeFromParent();
        child->parent_ = this;
        children_.insert(children_.begin() + std::min(index, children_.size()), std::move(child));
    }

    /// The node dies here if its parent was its last owner.
    void removeFromParent() {
        if (!parent_)
            return;
        auto& siblings = std::exchange(parent_, nullptr)->children_;
        const auto entry = std::ranges::find_if(siblings, [this](const auto& node) { return node.get() == this; });
        const auto keepAlive = std::move(*entry);
        siblings.erase(entry);
    }

    void removeChildren() {
        for (const auto& child : std::exchange(children_, {}))
            child->parent_ = nullptr;
    }

    /// Children that compare equal keep their order.
    template <class Less>
    void sortChildren(Less less) {
        const auto byNode = [&](const auto& a, const auto& b) { return less(*a, *b); };
        if (!std::is_sorted(children_.begin(), children_.end(), byNode))
            std::stable_sort(children_.begin(), children_.end(), byNode);
    }

    /// Whether `node` is this node or lies below it.
    bool contains(const Node& node) const {
        for (const TreeNode* step = &node; step; step = step->parent_)
            if (step == this)
                return true;
        return false;
    }

    /// From the node's own coordinates to those of the top of its tree.
    Matrix globalMatrix() const { return parent_ ? parent_->globalMatrix() * matrix() : matrix(); }
    Point localToGlobal(Point point) const { return globalMatrix().apply(point); }
    Point globalToLocal(Point point) const { return globalMatrix().inverted().apply(point); }

    /// The box around the node's content and its children, hidden ones included, after `transform`.
    virtual Rect boundsUnder(const Matrix& transform) const {
        Rect box = transform.apply(contentBounds());
        for (const auto& child : children_)
            box = box.united(child->boundsUnder(transform * child->matrix()));
        return box;
    }
    Rect localBounds() const { return boundsUnder({}); }
    /// In the parent's coordinates.
    Rect bounds() const { return boundsUnder(matrix()); }
    Rect globalBounds() const { return boundsUnder(globalMatrix()); }

    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// Scales the node to that width, keeping its mirroring. A node without content stays as it is.
    virtual void setWidth(double width) { scaleTo(scaleX, width, localBounds().width); }
    virtual void setHeight(double height) { scaleTo(scaleY, height, localBounds().height); }

protected:
    /// What the node itself draws, without its children.
    virtual Rect contentBounds() const { return {}; }

private:
    static void scaleTo(double& scale, double wanted, double natural) {
        if (natural > 0)
            scale = std::copysign(wanted / natural, scale);
    }

    TreeNode* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
};

} // namespace platform
