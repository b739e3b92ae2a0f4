#include "game/core/WK_World.h"

#include "game/core/WK_ObjectPooler.h"
#include "game/level/WK_GameLevel.h"
#include "platform/display/Image.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

/// Centres a map that is smaller than the screen on one axis, or else closes any gap at its edges. `margin` is kept
/// free after the map. True unless the position was good as it stood.
bool clampAxis(double& position, double screen, double map, double margin) {
    if (screen > map + margin) {
        position = screen / 2 - map / 2 - margin;
        return true;
    }
    const double clamped = std::clamp(position, screen - (map + margin), 0.0);
    return std::exchange(position, clamped) != clamped;
}

} // namespace

bool WK_World::checkMapOutOfBound() {
    const bool movedX = clampAxis(layerInGame->x, stageScreenWidth, layerBitmapBackground->width() * levelScale, 0);
    const bool movedY = clampAxis(layerInGame->y, stageScreenHeight, layerBitmapBackground->height() * levelScale,
                                  barMargin * stageScale);
    return movedX && movedY;
}

IntPoint WK_World::screenToMap(Point point, bool rounded) const {
    const double column = point.x / tileSize;
    const double row = point.y / tileSize;
    if (rounded)
        return {roundToInt(column), roundToInt(row)};
    return WK_ObjectPooler::getIntPoint(std::floor(column), std::floor(row));
}

Point WK_World::mapToScreen(IntPoint tile) const {
    const double size = tileSize;
    return WK_ObjectPooler::getPoint(tile.x * size + size / 2, tile.y * size + size / 2);
}

Point WK_World::tileCorner(IntPoint tile) const {
    const double size = tileSize;
    return {tile.x * size, tile.y * size};
}

void WK_World::drawToBackground(const display::Image& image) const {
    if (gameLevel)
        gameLevel->background.draw(image);
}

} // namespace game
