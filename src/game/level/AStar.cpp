/*
 * Searches a copied grid for a route between two tiles. The constructor takes the snapshot,
 * setStart and setGoal choose the ends, and solve resets the nodes, then takes the most promising
 * open node and adds its neighbours until the goal is taken. Nodes refer to each other by index
 * into one vector, and the parent indexes give the route at the end.
 */
#include "game/level/AStar.h"

#include "game/level/IAStarSearchable.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace game {
namespace {

/// A search that needs more passes gives up.
constexpr int maxPasses = 10001;

// The order matters: among equally good nodes the earlier one is taken first, so west is preferred
// to east, and both to north and south.
constexpr std::array<IntPoint, 4> westEastNorthSouth{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

} // namespace

// The two extra nodes must be added in this order after the grid, to match the indexes set above:
// a grid of 10 by 8 puts the start at 80 and the goal at 81.
AStar::AStar(const IAStarSearchable& map, IntPoint start, IntPoint goal)
    : width_(map.getWidth()), height_(map.getHeight()), start_(width_ * height_), goal_(start_ + 1) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            nodes_.push_back({{x, y}, {.walkable = map.isWalkable(x, y), .cost = map.getCost(x, y)}});
    nodes_.push_back({start, Tile{}});
    nodes_.push_back({goal, Tile{}});
}

void AStar::setStart(IntPoint start) {
    start_ = indexOf(start);
}

void AStar::setGoal(IntPoint goal) {
    goal_ = indexOf(goal);
}

bool AStar::solve(std::vector<IntPoint>& route, bool withCost) {
    // Clears the counts, parents and marks of the previous search but keeps the snapshot.
    for (AStarNode& node : nodes_)
        node = {node.tile, node.ground};
    if (nodes_[start_].ground.isCostly() || nodes_[goal_].ground.isCostly())
        withCost = false;

    nodes_[start_].reached = true;
    open_.assign(1, start_);
    for (int pass = 0; pass < maxPasses && !open_.empty(); ++pass) {
        const int node = takeBestOpenNode();
        // Tiles are compared instead of indexes, because the first search's goal is an extra node
        // that no neighbour step can reach.
        if (nodes_[node].tile == nodes_[goal_].tile) {
            traceRoute(node, route);
            return true;
        }
        listNeighbours(node, withCost);
    }
    return false;
}

/// Among nodes of equal f, the one added first.
int AStar::takeBestOpenNode() {
    // The tie rule rests on min_element returning the first of equals and on erase keeping the
    // rest in order.
    const auto best = std::ranges::min_element(open_, {}, [this](int node) { return nodes_[node].f(); });
    const int node = *best;
    open_.erase(best);
    return node;
}

void AStar::listNeighbours(int from, bool withCost) {
    const IntPoint goal = nodes_[goal_].tile;
    for (const IntPoint step : westEastNorthSouth) {
        const IntPoint tile = nodes_[from].tile + step;
        // Without this check a column of -1 would give the index of a tile in the row above.
        if (tile.x < 0 || tile.x >= width_ || tile.y < 0 || tile.y >= height_)
            continue;
        AStarNode& neighbour = nodes_[indexOf(tile)];
        const Tile& ground = neighbour.ground;
        if (!ground.walkable || (withCost && ground.isCostly()))
            continue;
        if (neighbour.reached) {
            // Raises the node's f, so an open node that is met again is put off in favour of
            // others.
            ++neighbour.g;
            continue;
        }
        neighbour.reached = true;
        neighbour.parent = from;
        // The step itself adds nothing, so the estimate h mostly steers the search.
        neighbour.g = nodes_[from].g;
        neighbour.h = std::abs(tile.x - goal.x) + std::abs(tile.y - goal.y);
        // The cube makes dearer ground much less attractive: a cost of 2 adds 8, a cost of 3 adds
        // 27.
        if (withCost)
            neighbour.h += ground.cost * ground.cost * ground.cost;
        open_.push_back(indexOf(tile));
    }
}

void AStar::traceRoute(int end, std::vector<IntPoint>& route) const {
    const AStarNode* node = &nodes_[end];
    route.assign(1, node->tile);
    // Stops at the first step after the start. When start and goal are the same tile there is no
    // parent, and the route is that tile twice.
    while (node->parent >= 0 && node->parent != start_) {
        node = &nodes_[node->parent];
        route.push_back(node->tile);
    }
    route.push_back(node->tile);
}

} // namespace game
