/*
 * Works out how the 480 x 320 design space is laid on a screen: a whole pixel ratio first, then
 * the letterbox margins, then the scale of the design space in what is left. On 1024 x 768 the
 * ratio is 2, the top margin 64, the viewport 1024 x 640 and the stage scale 2.
 */
#include "game/core/WK_ScreenResolutionManager.h"

#include "game/core/WK_World.h"
#include "game/core/numbers.h"

#include <algorithm>

namespace game::WK_ScreenResolutionManager {
namespace {

constexpr int designWidth = WK_World::designWidth;
constexpr int designHeight = WK_World::designHeight;
constexpr int widestWidth = 568;

double axisRatio(int screen, int minSize, int maxSize) {
    const double ratio = static_cast<double>(screen) / minSize;
    // Width 1136 gives 2.37, and 1136 / 2 = 568 still fits, so the result is 2. Height 768 gives
    // 2.4, but 384 exceeds 320, so it stays 2.4.
    const int whole = toInt(ratio);
    return whole > 0 && screen / whole <= maxSize ? whole : ratio;
}

double margin(int screen, int ratio, int maxSize) {
    const int logical = std::min(screen / ratio, maxSize);
    return toInt((screen - logical * ratio) / 2.0);
}

} // namespace

double calcScreenScale(int screenWidth, int screenHeight, int minWidth, int maxWidth, int minHeight, int maxHeight) {
    return std::min(axisRatio(screenWidth, minWidth, maxWidth), axisRatio(screenHeight, minHeight, maxHeight));
}

Fit fitScreen(int screenWidth, int screenHeight) {
    const double scale =
        calcScreenScale(screenWidth, screenHeight, designWidth, widestWidth, designHeight, designHeight);
    // At least 1, because `margin` divides by it.
    const int ratio = std::max(roundToInt(scale), 1);
    const double left = margin(screenWidth, ratio, widestWidth);
    const double top = margin(screenHeight, ratio, designHeight);
    const Rect viewport{left, top, screenWidth - 2 * left, screenHeight - 2 * top};
    return {ratio, viewport, std::min(viewport.width / designWidth, viewport.height / designHeight)};
}

} // namespace game::WK_ScreenResolutionManager
