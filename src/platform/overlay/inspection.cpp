/*
 * Lists the showing nodes from the stage down with their paths, and finds nodes or pressable
 * points among them. The list is made anew for each search and holds plain pointers, so it does
 * not keep a node alive. reachablePoint() relies on the stage's own hit test and so takes into
 * account whatever lies over the node.
 */
#include "platform/overlay/inspection.h"

#include "platform/Reversed.h"
#include "platform/overlay/Stage.h"
#include "platform/overlay/internal/DrawList.h"

namespace platform::overlay {
namespace {

void addInstances(const Node& parent, const std::string& parentPath, std::vector<Instance>& instances) {
    for (const auto& child : parent.children()) {
        // A hidden node takes its whole subtree out of the list.
        if (!child->showing())
            continue;
        const auto* clip = dynamic_cast<const Clip*>(child.get());
        const std::string& step = clip && child->name.empty() ? clip->className() : child->name;
        // A nameless node hands its parent's path on unchanged: under "menu", a nameless node's
        // child "play" becomes "menu/play".
        std::string path = parentPath.empty() || step.empty() ? parentPath : parentPath + '/';
        path += step;
        if (!step.empty())
            instances.push_back({path, child.get()});
        addInstances(*child, path, instances);
    }
}

} // namespace

std::vector<Instance> visibleInstances() {
    std::vector<Instance> instances;
    addInstances(stage(), "", instances);
    return instances;
}

Node* findInstance(std::string_view path) {
    const std::vector<Instance> instances = visibleInstances();
    // The slash makes whole names match, so "Button" does not find "menu/playButton".
    const std::string ending = '/' + std::string(path);
    Node* endingMatch = nullptr;
    for (const Instance& instance : Reversed(instances)) {
        // An exact path wins even over an ending match that lies above it, so the search goes on
        // after the first ending match.
        if (instance.path == path)
            return instance.node;
        if (!endingMatch && instance.path.ends_with(ending))
            endingMatch = instance.node;
    }
    return endingMatch;
}

std::optional<Point> reachablePoint(Node& node, const Rect& screen) {
    const Rect box = intersection(node.globalBounds(), screen);
    if (box.empty())
        return std::nullopt;
    // A point on the node itself is better than one on a child, which may be a control of its own.
    std::optional<Point> onChild;
    // Tries the middle first, then finer grids of 9, 81 and 729 cell centres. In a box from 0 to
    // 90, three steps probe 15, 45 and 75.
    for (const int steps : {1, 3, 9, 27}) {
        for (int cell = 0; cell < steps * steps; ++cell) {
            const auto [row, column] = std::div(cell, steps);
            const Point point{std::floor(box.x + box.width * (column + 0.5) / steps),
                              std::floor(box.y + box.height * (row + 0.5) / steps)};
            const Node* target = stage().targetAt(point);
            if (!target || !node.contains(*target))
                continue;
            // A child without press or click listeners is as good as the node itself; a point on
            // one that has them is kept as second best.
            if (target == &node || !(target->onPress.hasListeners() || target->onClick.hasListeners()))
                return point;
            onChild = onChild.value_or(point);
        }
    }
    return onChild;
}

} // namespace platform::overlay
