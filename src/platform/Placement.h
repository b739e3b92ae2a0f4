#pragma once

#include "platform/geometry.h"

namespace platform {

/// Where and how a node of either tree shows inside its parent. These are the values that tweens move.
struct Placement {
    double x = 0;
    double y = 0;
    /// A negative scale mirrors.
    double scaleX = 1;
    double scaleY = 1;
    /// Radians, clockwise on screen.
    double rotation = 0;
    double alpha = 1;
    bool visible = true;

    Point position() const { return {x, y}; }
    void moveTo(Point point) {
        x = point.x;
        y = point.y;
    }
    void setScale(double scale) { scaleX = scaleY = scale; }
    /// From the node's own coordinates to its parent's.
    Matrix matrix() const;
};

} // namespace platform
