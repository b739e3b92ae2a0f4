/*
 * Picks a spot on the level and taps it. `hitHuman` and `missHumans` differ in their finder alone:
 * both wait through `Driver::until` for it to yield a point, then tap there. The finders work in
 * level coordinates and leave it to `tappable` to reject spots and convert the rest to window
 * pixels.
 */
#include "drive/aim.h"

#include "drive/Driver.h"
#include "game/core/WK_World.h"
#include "game/level/TileMap.h"
#include "game/units/WK_Character.h"
#include "platform/display/Node.h"

namespace drive {
namespace {

using game::WK_World;
using game::world;

// Takes the first tappable human in list order, not the nearest.
std::optional<Point> pointOnHuman() {
    for (const auto& human : world().unitListEnemy)
        if (const auto point = tappable(human->position))
            return point;
    return std::nullopt;
}

/// How closely shots along the axes would pass the nearest human.
double clearance(Point from) {
    // A human 40 across and 5 down from the point counts as 5, the distance at which a horizontal
    // shot passes. Without humans the result stays infinite.
    double least = HUGE_VAL;
    for (const auto& human : world().unitListEnemy)
        least = std::min({least, std::abs(human->position.x - from.x), std::abs(human->position.y - from.y)});
    return least;
}

std::optional<Point> pointClearOfHumans() {
    std::optional<Point> best;
    // Starting at 0 with a strict comparison rules out cells in line with a human. Among equals
    // the first one stays, row by row from the top.
    double bestClearance = 0;
    for (int y = 0; y < world().map->getHeight(); ++y) {
        for (int x = 0; x < world().map->getWidth(); ++x) {
            const Point centre = world().mapToScreen({x, y});
            if (const auto point = tappable(centre); point && clearance(centre) > bestClearance) {
                best = point;
                bestClearance = clearance(centre);
            }
        }
    }
    return best;
}

void tapWhenFound(Driver& driver, std::optional<Point> (*find)(), std::string_view what) {
    // The order matters: the world may be asked for once the game has loaded, and the finders need
    // its map.
    const auto found = [&] { return driver.hasLoaded() && world().map && WK_World::delayTouchCounter <= 0 && find(); };
    driver.until(found, what);
    // No frame passes between the successful test and this second search, so the world has not
    // moved on.
    driver.tap(*find());
}

} // namespace

Point toWindow(Point inLevel) {
    const Point point = world().layerInGame->localToGlobal(inLevel);
    return {point.x + WK_World::stageOffsetX, point.y + WK_World::stageOffsetY};
}

std::optional<Point> tappable(Point inLevel) {
    constexpr double hudBottom = 52;
    constexpr double barTop = 230;
    // Measured before the stage offset is added. At a scale of 2 the free band runs from y 104 to
    // 460.
    const platform::Rect free{0, hudBottom * WK_World::stageScale, static_cast<double>(WK_World::stageScreenWidth),
                              (barTop - hudBottom) * WK_World::stageScale};
    if (!free.contains(world().layerInGame->localToGlobal(inLevel)) ||
        !world().map->isGoodGround(world().screenToMap(inLevel)))
        return std::nullopt;
    return toWindow(inLevel);
}

void hitHuman(Driver& driver) {
    tapWhenFound(driver, pointOnHuman, "human within reach");
}

void missHumans(Driver& driver) {
    tapWhenFound(driver, pointClearOfHumans, "free ground");
}

} // namespace drive
