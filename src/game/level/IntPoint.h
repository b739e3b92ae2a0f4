#pragma once

namespace game {

/// A tile coordinate: column and row.
struct IntPoint {
    int x = 0;
    int y = 0;

    IntPoint operator+(IntPoint other) const { return {x + other.x, y + other.y}; }
    bool operator==(const IntPoint&) const = default;
};

} // namespace game
