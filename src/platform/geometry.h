#pragma once

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 && height <= 0; }
    bool contains(Point point) const;
    bool intersects(const Rect& other) const;
    /// The smallest rectangle around both; an empty one adds nothing.
    Rect united(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// An affine transform: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The bounding box of the transformed rectangle.
    Rect apply(const Rect& rect) const;
    /// A transform that flattens the plane has no inverse, and gives one that sends everything to the origin.
    Matrix inverted() const;
    /// The transform that applies `inner` first and this one after it.
    Matrix operator*(const Matrix& inner) const;

    bool operator==(const Matrix&) const = default;
};

} // namespace platform
