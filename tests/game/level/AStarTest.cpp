/*
 * Checks the tile grid and the route search on small maps drawn as rows of text. mapOf() turns the
 * rows into a grid, and routeOn() runs one search on it and returns the route, which is listed
 * from the goal back towards the start.
 */
#include "game/level/AStar.h"
#include "game/level/TileMap.h"

#include <gtest/gtest.h>

#include <string_view>

namespace game {
namespace {

using Route = std::vector<IntPoint>;

/// '#' is a wall and '~' costly ground.
TileMap mapOf(const std::vector<std::string_view>& rows) {
    // The first row sets the width, so there must be one, and no later row may be shorter.
    TileMap map(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < map.getHeight(); ++y) {
        for (int x = 0; x < map.getWidth(); ++x) {
            map.setWalkable(x, y, rows[y][x] != '#');
            map.setCost(x, y, rows[y][x] == '~' ? 10 : 1);
        }
    }
    return map;
}

/// Empty when there is none.
Route routeOn(const TileMap& map, IntPoint start, IntPoint goal, bool withCost = true) {
    AStar search(map, start, goal);
    // Ends given only to the constructor count as ordinary ground; the setters make the search
    // notice that an end is costly.
    search.setStart(start);
    search.setGoal(goal);
    Route route;
    search.solve(route, withCost);
    return route;
}

// In a row-by-row layout of width 3, the tile {3, 0} would fall on {0, 1} and {-1, 1} on {2, 0},
// so the six tiles inside are checked for stray writes.
TEST(TileMap, OutsideTheGridNothingIsWalkableAndNothingCanBeWritten) {
    TileMap map(3, 2);
    for (const IntPoint outside : {IntPoint{3, 0}, {-1, 1}, {0, 2}, {2, -1}}) {
        map.setWalkable(outside.x, outside.y, false);
        map.setCost(outside.x, outside.y, 10);
        EXPECT_EQ(map.getTile(outside), nullptr);
        EXPECT_FALSE(map.isWalkable(outside));
        EXPECT_EQ(map.getCost(outside), 1);
    }
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(map.isGoodGround(i % 3, i / 3));
}

// The start itself is not listed. Where start and goal are the same, that tile appears twice.
TEST(AStar, RouteRunsBackFromTheGoalAndNamesTheFirstStepTwice) {
    const TileMap map = mapOf({"...."});
    EXPECT_EQ(routeOn(map, {0, 0}, {3, 0}), (Route{{3, 0}, {2, 0}, {1, 0}, {1, 0}}));
    EXPECT_EQ(routeOn(map, {0, 0}, {1, 0}), (Route{{1, 0}, {1, 0}}));
    EXPECT_EQ(routeOn(map, {2, 0}, {2, 0}), (Route{{2, 0}, {2, 0}}));
}

TEST(AStar, HeadsForTheGoalRatherThanTakingTheShortestWay) {
    const TileMap maze = mapOf({
        ".........",
        ".#######.",
        "...#...#.",
        "##.#.#.#.",
        "##...#...",
    });
    // The winding way through the middle has 16 steps, and the first of them is listed twice.
    EXPECT_EQ(routeOn(maze, {0, 2}, {8, 2}).size(), 16 + 1) << "the way over the top has 12 steps";
}

TEST(AStar, CostlyGroundIsCrossedOnlyWhenAskedOrWhenAnEndLiesOnIt) {
    const TileMap map = mapOf({".~~."});
    EXPECT_TRUE(routeOn(map, {0, 0}, {3, 0}).empty());
    EXPECT_FALSE(routeOn(map, {0, 0}, {3, 0}, false).empty());
    EXPECT_FALSE(routeOn(map, {0, 0}, {2, 0}).empty());
    // An end on costly ground opens the other costly tiles too: this route also crosses {2, 0}.
    EXPECT_FALSE(routeOn(map, {1, 0}, {3, 0}).empty());
}

TEST(AStar, FirstSearchTakesItsEndsForOrdinaryGround) {
    AStar search(mapOf({"..~"}), {0, 0}, {2, 0});
    Route route{{7, 7}};
    EXPECT_FALSE(search.solve(route));
    EXPECT_EQ(route, (Route{{7, 7}})) << "a failed search keeps the route that the unit had";

    search.setStart({0, 0});
    search.setGoal({2, 0});
    EXPECT_TRUE(search.solve(route));
    // A successful search replaces the old route instead of adding to it.
    EXPECT_EQ(route, (Route{{2, 0}, {1, 0}, {1, 0}}));
}

TEST(AStar, GivesUpOnAWalledOffGoalAndOnAnEndlessSearch) {
    EXPECT_TRUE(routeOn(mapOf({"..#.", "..##"}), {0, 0}, {3, 0}).empty());
    // A goal 10000 steps away is still found, one 10001 steps away is not.
    EXPECT_FALSE(routeOn(TileMap(10001, 1), {0, 0}, {10000, 0}).empty());
    EXPECT_TRUE(routeOn(TileMap(10002, 1), {0, 0}, {10001, 0}).empty());
}

} // namespace
} // namespace game
