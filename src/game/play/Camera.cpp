/*
 * Moves and scales the level layer to follow two-finger gestures, and fits the map to the screen.
 * A touch goes through checkMultiTouch to either moveTheScreen or pinch; a change of scale passes
 * through setZoom and ends in settleAfterZoom, which centres the map or has its bounds checked.
 * The scale is kept in WK_World::levelScale and the position in the layer itself.
 */
#include "game/play/Camera.h"

#include "game/core/WK_Math.h"
#include "game/core/WK_World.h"
#include "game/core/numbers.h"
#include "platform/display/Image.h"

namespace game {
namespace {

/// Two fingers pan until their spread has changed by this many screen pixels.
constexpr double pinchThreshold = 30;

double mapWidth() {
    return world().layerBitmapBackground->width() * WK_World::levelScale;
}

double mapHeight() {
    return world().layerBitmapBackground->height() * WK_World::levelScale;
}

double heightAbove(double strip) {
    return WK_World::stageScreenHeight - strip * WK_World::stageScale;
}

// Fits the width alone: a map 1600 wide on a screen of 800 gives 0.5, whatever its height.
void calculateFullRatio() {
    WK_World::fullScreenScale = WK_World::stageScreenWidth / world().layerBitmapBackground->width();
}

// Both must change together, as mapWidth, mapHeight and toScreen reckon with levelScale while the
// layer has a scale of its own.
void setZoom(double scale) {
    WK_World::levelScale = scale;
    world().layerInGame->setScale(scale);
}

} // namespace

Point Camera::toScreen(Point levelPoint) {
    const display::Node& layer = *world().layerInGame;
    return {levelPoint.x * WK_World::levelScale + layer.x, levelPoint.y * WK_World::levelScale + layer.y};
}

void Camera::onTouch(const display::TouchEvent& event) {
    if (event.touchesOn(*world().layerInGame).size() == 2)
        checkMultiTouch(event);
}

void Camera::checkMultiTouch(const display::TouchEvent& event) {
    const display::Node& layer = *world().layerInGame;
    // A lifted finger ends the gesture, so the next one measures its spread afresh.
    if (!event.touchesOn(layer, display::TouchPhase::ended).empty())
        startSpread_.reset();
    const auto moved = event.touchesOn(layer, display::TouchPhase::moved);
    if (moved.size() != 2)
        return;
    const display::Touch& a = moved[0];
    const display::Touch& b = moved[1];
    const double spread = WK_Math::distance(a.position, b.position);
    const double previousSpread = WK_Math::distance(a.previousPosition, b.previousPosition);
    // Fingers that coincide would make the zoom 0 or infinite, and no later pinch could undo that.
    if (spread == 0 || previousSpread == 0)
        return;

    if (!startSpread_)
        startSpread_ = previousSpread;
    // Compared with the start of the gesture, not with the last event: from 100, a spread of 120
    // pans and one of 135 zooms.
    if (std::abs(*startSpread_ - spread) < pinchThreshold) {
        moveTheScreen(a.position.x - a.previousPosition.x, a.position.y - a.previousPosition.y);
    } else {
        const Point first = a.previousLocationIn(layer);
        const Point second = b.previousLocationIn(layer);
        pinch({(first.x + second.x) / 2, (first.y + second.y) / 2}, spread / previousSpread);
    }
    WK_World::delayTouchCounter = WK_World::touchGuard;
}

void Camera::moveTheScreen(double dx, double dy) const {
    display::Node& layer = *world().layerInGame;
    const double margin = rules_.panMargin.value_or(WK_World::barMargin * WK_World::stageScale);
    const double lowest = WK_World::stageScreenHeight - (mapHeight() + margin);
    layer.x += dx;
    // std::clamp needs a lower bound no higher than the upper one, so a positive lowest is handled
    // apart. Height 600, map 1000 and margin 50 let y run from -450 to 0.
    layer.y = lowest > 0 ? (lowest - margin) / 2 : std::clamp(layer.y + dy, lowest, 0.0);
    world().checkMapOutOfBound();
    if (mapHeight() < heightAbove(WK_World::barHeight))
        layer.y = (heightAbove(WK_World::barHeight) - mapHeight()) / 2;
}

void Camera::pinch(Point pivot, double ratio) const {
    double scale = WK_World::levelScale * ratio;
    // fullScreenScale is applied last, so it wins if it is above maxZoom.
    if (rules_.limitedZoom)
        scale = std::max(std::min(scale, maxZoom), WK_World::fullScreenScale);
    if (scale == WK_World::levelScale)
        return;
    setZoom(scale);
    world().layerInGame->x -= pivot.x * (ratio - 1) * scale;
    world().layerInGame->y -= pivot.y * (ratio - 1) * scale;
    settleAfterZoom();
}

void Camera::fullScreen() const {
    calculateFullRatio();
    scaleWorldInto(WK_World::fullScreenScale);
}

void Camera::scaleWorldInto(double scale) const {
    if (scale == WK_World::levelScale)
        return;
    // Measured before setZoom, because mapWidth and mapHeight depend on the scale. Half the growth
    // is taken off so that the map's middle stays put: 1000 to 1200 moves x by -100.
    const double oldWidth = toInt(mapWidth());
    const double oldHeight = toInt(mapHeight());
    setZoom(scale);
    world().layerInGame->x -= (toInt(mapWidth()) - oldWidth) / 2;
    world().layerInGame->y -= (toInt(mapHeight()) - oldHeight) / 2;
    settleAfterZoom();
}

void Camera::settleAfterZoom() const {
    const double width = WK_World::stageScreenWidth;
    const double height = heightAbove(rules_.bottomStrip);
    // Both axes are centred as soon as one of them fits: a map 600 wide on a screen of 800 goes to
    // x = 100.
    if (mapWidth() > width && mapHeight() > height)
        world().checkMapOutOfBound();
    else
        world().layerInGame->moveTo({(width - mapWidth()) / 2, (height - mapHeight()) / 2});
}

} // namespace game
