#pragma once

#include "platform/overlay/Node.h"

#include <string_view>

/// The overlay as tools and tests see it.
namespace platform::overlay {

/// A path joins instance names with "/". A clip without a name goes by its class name, and a node with
/// neither adds nothing: "ScreenMainMenu/menuCM/playButton".
struct Instance {
    std::string path;
    Node* node = nullptr;
};

/// Everything on screen that has a path, bottom first.
std::vector<Instance> visibleInstances();

/// The topmost instance on screen whose path is `path`, or failing that ends in "/" and `path`.
Node* findInstance(std::string_view path);

/// A point inside `screen`, in stage pixels, where a press would reach the node or one of its children.
std::optional<Point> reachablePoint(Node& node, const Rect& screen);

} // namespace platform::overlay
