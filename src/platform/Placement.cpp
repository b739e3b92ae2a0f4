/*
 * Builds a node's local matrix, which scales first, then rotates, then moves, skipping the
 * trigonometry when unrotated.
 */
#include "platform/Placement.h"

#include <cmath>

namespace platform {

Matrix Placement::matrix() const {
    if (rotation == 0)
        return {scaleX, 0, 0, scaleY, x, y};
    const double cos = std::cos(rotation);
    const double sin = std::sin(rotation);
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, x, y};
}

} // namespace platform
