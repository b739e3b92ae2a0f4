#pragma once

#include "game/level/IntPoint.h"
#include "game/level/Tile.h"

#include <vector>

namespace game {

class IAStarSearchable;

/// Finds walking routes over the four straight neighbours of each tile, on a snapshot of the grid.
///
/// Routes are not the shortest: a node's g counts how often it was looked at, not how far it lies, and no node
/// gets a better parent. Units therefore head straight for their goal and feel their way around what is in between.
class AStar {
public:
    /// The first search runs between ends that are not the snapshot's nodes and count as ordinary ground.
    AStar(const IAStarSearchable& map, IntPoint start, IntPoint goal);

    /// The tile must lie inside the grid.
    void setStart(IntPoint start);
    /// The tile must lie inside the grid.
    void setGoal(IntPoint goal);

    /// Fills `route` with the goal, each tile back toward the start, and the first step once more: start, a, b, goal
    /// gives [goal, b, a, a]. Without a route it answers false and leaves `route` alone. `withCost` keeps to ground
    /// that is not costly, unless either end is.
    bool solve(std::vector<IntPoint>& route, bool withCost = true);

private:
    struct AStarNode {
        IntPoint tile;
        Tile ground;
        int g = 0;
        int h = 0;
        int parent = -1;
        /// On the open list, or taken from it.
        bool reached = false;

        int f() const { return g + h; }
    };

    int indexOf(IntPoint tile) const { return tile.y * width_ + tile.x; }
    int takeBestOpenNode();
    void listNeighbours(int from, bool withCost);
    void traceRoute(int end, std::vector<IntPoint>& route) const;

    int width_;
    int height_;
    /// The snapshot, row by row, followed by the first search's own start and goal.
    std::vector<AStarNode> nodes_;
    std::vector<int> open_;
    int start_;
    int goal_;
};

} // namespace game
