/*
 * Walks from `start` towards `end` in half-tile steps and asks the tile map about the tile under
 * each sample. The constructor copies the places and the size, so a `Road` does not follow
 * entities that move afterwards.
 */
#include "game/level/Road.h"

#include "game/core/WK_Math.h"
#include "game/core/WK_World.h"
#include "game/level/TileMap.h"
#include "game/units/WK_Entity.h"

namespace game {

Road::Road(const WK_Entity& from, const WK_Entity& to)
    : start(from.position), startTile(from.currentTile), end(to.position), endRadius(to.size) {}

bool Road::isBlocked() const {
    const WK_World& level = world();
    const double tileSize = level.tileSize;
    const IntPoint endTile = level.screenToMap(end);
    const Point corner = level.tileCorner(endTile);
    const auto hasArrived = [&](Point point) {
        return WK_Math::distance(point, corner) <= endRadius || endFootprint.contains(point);
    };
    if (startTile == endTile || hasArrived(start))
        return false;

    const WK_Vec2 direction = WK_Vec2::between(start, end).normalized();
    // A line that misses the end's tile leaves the grid, so this always ends.
    for (Point sample = start;;) {
        sample.x += direction.x * (tileSize / 2);
        sample.y += direction.y * (tileSize / 2);
        if (hasArrived(sample))
            return false;
        // A building's own tiles are not walkable, so without this skip a road that starts inside
        // one would be blocked by its first samples.
        if (startFootprint.contains(sample))
            continue;
        const IntPoint tile = level.screenToMap(sample);
        if (tile == endTile)
            return false;
        if (tile == startTile)
            continue;
        // Places outside the grid fail both tests, so a line that runs off the map counts as
        // blocked.
        if (!(withCost ? level.map->isGoodGround(tile) : level.map->isWalkable(tile)))
            return true;
    }
}

} // namespace game
