/*
 * Finds the node that a press belongs to and gathers the pictures to draw. Both walks go down the
 * tree from a node to its children, skip what isn't showing and respect masks, but presses try the
 * topmost child first while drawing runs from the bottom up. Filters and the pressed look affect
 * drawing alone.
 */
#include "platform/overlay/Node.h"

#include "platform/Reversed.h"
#include "platform/overlay/Stage.h"
#include "platform/overlay/internal/DrawList.h"

namespace platform::overlay {
namespace {

constexpr double pressedBrightness = 0.78;
constexpr double pressedDrop = 1;

} // namespace

Node::Node() = default;
Node::~Node() = default;

bool Node::onScreen() const {
    // The topmost ancestor must be the stage, so a detached tree is not on screen.
    return showing() && (parent() ? parent()->onScreen() : this == &stage());
}

Point Node::pointer() const {
    return globalToLocal(stage().pointerPosition());
}

Node* Node::targetAt(Point point) {
    // A scale of 0 would leave the matrix below without an inverse.
    if (!showing() || scaleX == 0 || scaleY == 0 || (!takesPresses && !childrenTakePresses))
        return nullptr;
    const Point local = matrix().inverted().apply(point);
    if (mask_ && !mask_->contains(local))
        return nullptr;
    if (Node* target = targetAmongChildren(local))
        return target;
    return takesPresses && covers(local) ? this : nullptr;
}

Node* Node::targetAmongChildren(Point point) {
    // A press on a label doesn't settle the matter: siblings beneath are tried first, and if none
    // takes it, this node does.
    bool onLabel = false;
    for (const auto& child : Reversed(children())) {
        Node* target = child->targetAt(point);
        if (!target)
            continue;
        const bool onChildItself = target == child.get();
        if (onChildItself && child->isLabel())
            onLabel = true;
        else if (childrenTakePresses && !(onChildItself && child->decoration_))
            return target;
        else if (takesPresses)
            return this;
    }
    return onLabel && takesPresses ? this : nullptr;
}

void Node::collect(DrawList& list, const DrawState& parentState) {
    if (!showing() || alpha <= 0)
        return;
    DrawState state{parentState.matrix * matrix(), parentState.alpha * std::min(alpha, 1.0), parentState.window};
    Filters applied = filters;
    if (pressedLook_) {
        state.matrix = state.matrix * Matrix{.ty = pressedDrop};
        // Colours set on the node itself win over the pressed dimming.
        applied.colours = filters.colours.value_or(ColourMatrix::brightness(pressedBrightness));
    }
    // With every origin on a whole pixel, pictures are copied as they are and a sliding panel moves as one piece.
    state.matrix.tx = std::round(state.matrix.tx);
    state.matrix.ty = std::round(state.matrix.ty);

    if (applied == Filters{}) {
        filtered_.reset();
        collectPlain(list, state);
    } else {
        collectFiltered(list, state, applied);
    }
}

void Node::collectPlain(DrawList& list, const DrawState& state) {
    DrawState masked = state;
    if (mask_) {
        // The window can only shrink on the way down, so a child's mask can't reveal what an
        // ancestor's hides.
        masked.window = intersection(state.window, wholePixels(state.matrix.apply(*mask_)));
        if (masked.window.empty())
            return;
    }
    collectContent(list, masked);
    for (const auto& child : children())
        child->collect(list, masked);
}

void Node::collectFiltered(DrawList& list, const DrawState& state, const Filters& applied) {
    const Matrix& matrix = state.matrix;
    DrawList plain{.inMemory = true};
    // Position, opacity and window are left out here and applied to the finished picture, so
    // sliding or fading a node doesn't run its filters again.
    collectPlain(plain, {{matrix.a, matrix.b, matrix.c, matrix.d}});
    if (plain.items.empty())
        return;
    if (!filtered_ || filtered_->filters != applied || filtered_->source != plain.items) {
        // Must come before the items are moved into the cache, since it reads them.
        auto result = applyFilters(plain, applied, std::hypot(matrix.a, matrix.b));
        filtered_ =
            std::make_unique<FilteredPicture>(FilteredPicture{std::move(plain.items), applied, std::move(result)});
    }
    list.items.push_back({filtered_->result, {{1, 0, 0, 1, matrix.tx, matrix.ty}, state.alpha, state.window}});
}

} // namespace platform::overlay
