/*
 * Sizes the grid and changes single tiles, looking each one up through the bounds-checked
 * `getTile`.
 */
#include "game/level/TileMap.h"

#include "game/core/chance.h"

#include <algorithm>

namespace game {

// A negative size becomes 0, and the cast makes the product a `std::size_t` before it could
// overflow an int.
TileMap::TileMap(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), tiles_(static_cast<std::size_t>(width_) * height_) {}

IntPoint TileMap::randomTile() const {
    return {randomIndex(width_, 1000), randomIndex(height_, 1000)};
}

void TileMap::setWalkable(int x, int y, bool walkable) {
    if (Tile* tile = getTile(x, y))
        tile->walkable = walkable;
}

void TileMap::setCost(int x, int y, int cost) {
    if (Tile* tile = getTile(x, y))
        tile->cost = cost;
}

} // namespace game
