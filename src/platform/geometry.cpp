/*
 * Rectangle tests and affine arithmetic. Rectangles include their left and top edges but not their
 * right and bottom ones, so neighbours that share an edge neither overlap nor claim the same
 * point.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

bool Rect::contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rect::intersects(const Rect& other) const {
    return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
}

Rect Rect::united(const Rect& other) const {
    // Empty means that neither side is positive, so a line with no width but some height still
    // counts.
    if (empty())
        return other;
    if (other.empty())
        return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Matrix::apply(const Rect& rect) const {
    const Point corner = apply(Point{rect.x, rect.y});
    // The two edges that leave the transformed corner. Where one points left or up it pulls the
    // box's corner along: with a = -2, tx = 10 and a width of 5 from x = 0, the corner lands on
    // 10, `across.x` is -10, and the box runs from 0 to 10.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
    // For a = d = 2 and tx = 6 this is 4, which gives a scale of 2 / 4 = 0.5 and a shift of -12 /
    // 4 = -3: 1 goes to 8 and back to 1.
    const double determinant = a * d - b * c;
    if (determinant == 0)
        return {0, 0, 0, 0, 0, 0};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    // Only the inner shift passes through this transform's own shift; the other four numbers
    // combine without it.
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

} // namespace platform
