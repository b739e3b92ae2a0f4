/*
 * Picks tiles for squads and places their members on screen. Both tile searches hand a shared
 * helper a rule that turns 0, 1, 2... into a tile, and a test for that tile. All of it reads the
 * level's map from the world, so a map must be in place first.
 */
#include "game/units/squadPlaces.h"

#include "game/core/WK_World.h"
#include "game/level/TileMap.h"

namespace game {

namespace {

/// Takes candidate 0, 1, 2... until enough are accepted or too many have been rejected.
std::vector<IntPoint> gather(int count, int maxRejections, auto candidate, auto accepts) {
    std::vector<IntPoint> places;
    for (int i = 0, rejections = 0; std::ssize(places) < count && rejections < maxRejections; ++i) {
        if (const IntPoint tile = candidate(i); accepts(tile))
            places.push_back(tile);
        else
            ++rejections;
    }
    return places;
}

bool hasWalkableTile(const TileMap& map) {
    for (int y = 0; y < map.getHeight(); ++y)
        for (int x = 0; x < map.getWidth(); ++x)
            if (map.isWalkable(x, y))
                return true;
    return false;
}

} // namespace

std::vector<IntPoint> findInitialPlaces(IntPoint start, int count) {
    constexpr int rowLength = 10;
    constexpr int maxRejections = 15;
    const auto candidate = [start](int i) {
        const int row = i / rowLength;
        // Rows alternate around the start: rows 0, 1, 2, 3, 4 lie at y offsets 0, 1, -1, 2, -2.
        // Candidate 25 is in row 2 and lands at {5, -1}.
        return start + IntPoint{i % rowLength, row % 2 == 1 ? (row + 1) / 2 : -row / 2};
    };
    auto places =
        gather(count, maxRejections, candidate, [](IntPoint tile) { return world().map->isGoodGround(tile); });
    // The search stops at `count`, so the resize can only pad the list.
    if (!places.empty())
        places.resize(count, IntPoint(places.front()));
    return places;
}

std::vector<IntPoint> findRandomIntPoint(int count) {
    constexpr int rowLength = 5;
    constexpr int maxRejections = 50;
    const TileMap& map = *world().map;
    // Without a walkable tile the draw below would never end.
    if (!hasWalkableTile(map))
        return {};
    IntPoint start;
    do
        start = map.randomTile();
    while (!map.isWalkable(start));

    const auto candidate = [start](int i) { return start + IntPoint{i % rowLength, i / rowLength}; };
    return gather(count, maxRejections, candidate, [&map](IntPoint tile) { return map.isWalkable(tile); });
}

Point formationPoint(Point centre, int member, int size) {
    constexpr int spacing = 10;
    constexpr std::array<IntPoint, 3> placesInRow{{{0, 0}, {-spacing, -spacing}, {spacing, -spacing}}};
    // The last row is 0 and earlier rows lie further up. With size 5, member 1 is in row 1 and
    // gets {-10, -20}, while member 4 is in row 0 and gets {-10, -10}.
    const int row = (size - 1) / 3 - member / 3;
    const IntPoint offset = placesInRow[member % 3] + IntPoint{0, -spacing * row};
    const Point point{centre.x + offset.x, centre.y + offset.y};
    return world().map->isWalkable(world().screenToMap(point)) ? point : centre;
}

} // namespace game
