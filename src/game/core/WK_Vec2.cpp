/*
 * Normalizes and rotates vectors and measures the signed angle between two of them. Zero vectors
 * are handled apart, so that nothing is divided by a length of 0.
 */
#include "game/core/WK_Vec2.h"

#include "game/core/WK_Math.h"

namespace game {

double WK_Vec2::Normalize() {
    const double length = Length();
    if (length == 0)
        return 0;
    const double inverse = 1 / length;
    x *= inverse;
    y *= inverse;
    return length;
}

WK_Vec2 WK_Vec2::normalized() const {
    WK_Vec2 unit = *this;
    unit.Normalize();
    return unit;
}

void WK_Vec2::rotate(double degree) {
    *this = vectorTransform(degree, *this);
}

WK_Vec2 WK_Vec2::vectorTransform(double degree, WK_Vec2 oldVector) {
    const double radians = WK_Math::degreesToRadians(degree);
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    // Turning (1, 0) by 90 degrees gives (0, 1), which points down the screen.
    return {oldVector.x * cosine - oldVector.y * sine, oldVector.x * sine + oldVector.y * cosine};
}

double WK_Vec2::vectorToRotation(WK_Vec2& vector1, WK_Vec2& vector2) {
    const double length1 = vector1.Normalize();
    const double length2 = vector2.Normalize();
    if (length1 == 0 || length2 == 0)
        return 0;
    const double angle = WK_Math::radiansToDegrees(std::acos(WK_Math::b2Dot(vector1, vector2)));
    // Rounding can carry the dot product of two equal directions just above 1, where `acos` gives
    // NaN.
    if (std::isnan(angle))
        return 0;
    // `acos` gives no sign, so the cross product supplies it: from (1, 0) to (0, -1) it is -1, and
    // the angle is -90.
    return vector1.x * vector2.y - vector2.x * vector1.y < 0 ? -angle : angle;
}

} // namespace game
