#pragma once

#include "game/core/aliases.h"

#include <cmath>

namespace game {

/// A direction or velocity. y grows down the screen, so a positive angle turns clockwise.
struct WK_Vec2 {
    double x = 0;
    double y = 0;

    static WK_Vec2 between(Point from, Point to) { return {to.x - from.x, to.y - from.y}; }

    double Length() const { return std::sqrt(x * x + y * y); }
    /// Scales the vector to length 1 and returns the length it had. A zero vector stays as it is.
    double Normalize();
    WK_Vec2 normalized() const;
    void rotate(double degree);

    static WK_Vec2 vectorTransform(double degree, WK_Vec2 oldVector);
    /// The angle, from -180 to 180 degrees, that turns the first direction into the second, or 0 where there is
    /// none. Both vectors are normalized in place.
    static double vectorToRotation(WK_Vec2& vector1, WK_Vec2& vector2);

    bool operator==(const WK_Vec2&) const = default;
};

} // namespace game
