#pragma once

#include "game/core/WK_Vec2.h"

#include <cmath>
#include <numbers>

/// Angles are in degrees throughout the game; only display objects are rotated in radians.
namespace game::WK_Math {

constexpr double degreesToRadians(double degrees) {
    return degrees / 180 * std::numbers::pi;
}

constexpr double radiansToDegrees(double radians) {
    return radians / std::numbers::pi * 180;
}

constexpr double b2Dot(WK_Vec2 a, WK_Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline double distance(Point from, Point to) {
    return WK_Vec2::between(from, to).Length();
}

} // namespace game::WK_Math
