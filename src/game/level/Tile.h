#pragma once

namespace game {

/// One cell of the level's grid.
struct Tile {
    bool walkable = true;
    /// The block of 3 x 3 tiles that the cell lies in, numbered row by row.
    int areaNum = 0;
    int cost = 1;

    /// Routes avoid costly ground, and nobody standing on it is picked as a target.
    bool isCostly() const { return cost > 1; }
    bool isGoodGround() const { return walkable && !isCostly(); }
};

} // namespace game
