#pragma once

#include "game/level/IAStarSearchable.h"
#include "game/level/IntPoint.h"
#include "game/level/Tile.h"

#include <vector>

namespace game {

/// The level's grid of tiles. It only changes while the level is built. Every question about a place outside
/// the grid has a fixed answer (no tile, not walkable, cost 1), and every write there is ignored.
class TileMap final : public IAStarSearchable {
public:
    TileMap(int width, int height);

    int getWidth() const override { return width_; }
    int getHeight() const override { return height_; }

    bool outOfBoundsCheck(int x, int y) const { return x < 0 || x >= width_ || y < 0 || y >= height_; }
    Tile* getTile(int x, int y) { return outOfBoundsCheck(x, y) ? nullptr : &tiles_[y * width_ + x]; }
    const Tile* getTile(int x, int y) const { return outOfBoundsCheck(x, y) ? nullptr : &tiles_[y * width_ + x]; }

    bool isWalkable(int x, int y) const override { return !outOfBoundsCheck(x, y) && getTile(x, y)->walkable; }
    int getCost(int x, int y) const override { return outOfBoundsCheck(x, y) ? 1 : getTile(x, y)->cost; }
    /// Inside the grid, walkable and not costly.
    bool isGoodGround(int x, int y) const { return !outOfBoundsCheck(x, y) && getTile(x, y)->isGoodGround(); }

    bool outOfBoundsCheck(IntPoint tile) const { return outOfBoundsCheck(tile.x, tile.y); }
    const Tile* getTile(IntPoint tile) const { return getTile(tile.x, tile.y); }
    bool isWalkable(IntPoint tile) const { return isWalkable(tile.x, tile.y); }
    int getCost(IntPoint tile) const { return getCost(tile.x, tile.y); }
    bool isGoodGround(IntPoint tile) const { return isGoodGround(tile.x, tile.y); }

    /// Any tile, walkable or not.
    IntPoint randomTile() const;

    void setWalkable(int x, int y, bool walkable);
    void setCost(int x, int y, int cost);

private:
    int width_;
    int height_;
    std::vector<Tile> tiles_;
};

} // namespace game
