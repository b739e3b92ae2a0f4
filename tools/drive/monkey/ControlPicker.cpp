/*
 * Finds a control to press and a point at which to press it. `pick` collects the visible controls,
 * draws one by weight and looks for a point on it that a finger would really hit. A control
 * without such a point is dropped and the draw repeated, until one works or none are left.
 */
#include "drive/monkey/ControlPicker.h"

#include "drive/monkey/Dice.h"
#include "platform/overlay/Stage.h"
#include "platform/overlay/inspection.h"

namespace drive {
namespace {

namespace overlay = platform::overlay;
using platform::Point;
using platform::Rect;

struct Candidate {
    const overlay::Node* node;
    // Points into `timesPicked_`; a map's entries stay put while others are added.
    int* timesPicked;
    double weight;
};

bool isControl(const overlay::Node& node) {
    const auto* field = dynamic_cast<const overlay::TextField*>(&node);
    return node.onPress.hasListeners() || node.onRelease.hasListeners() || node.onClick.hasListeners() ||
           (field && field->editable);
}

/// Any point will do, the very edge too, so a few are tried at random.
std::optional<Point> pointOn(const overlay::Node& node, Dice& dice, const Rect& screen) {
    constexpr int attempts = 3;
    const Rect box = node.globalBounds();
    for (int attempt = 0; attempt < attempts && box.intersects(screen); ++attempt) {
        const Point point = dice.pointIn(box);
        if (!screen.contains(point))
            continue;
        // Whatever lies on top at the point must be the node or something inside it, so a covered
        // control is not picked there.
        if (const overlay::Node* target = overlay::stage().targetAt(point); target && node.contains(*target))
            return point;
    }
    return std::nullopt;
}

} // namespace

std::optional<Point> ControlPicker::pick(Dice& dice, const Rect& screen) {
    std::vector<Candidate> candidates;
    for (const auto& [path, node] : overlay::visibleInstances()) {
        if (isControl(*node)) {
            int& times = timesPicked_[path];
            // A control never picked weighs 1 and one picked three times 0.25, so it is four times
            // less likely.
            candidates.push_back({node, &times, 1.0 / (1 + times)});
        }
    }
    while (!candidates.empty()) {
        const auto chosen = candidates.begin() + static_cast<std::ptrdiff_t>(dice.weightedIndex(candidates));
        if (const auto point = pointOn(*chosen->node, dice, screen)) {
            // Counted once a point is found, so an unreachable control keeps its weight for later.
            ++*chosen->timesPicked;
            return point;
        }
        candidates.erase(chosen);
    }
    return std::nullopt;
}

} // namespace drive
