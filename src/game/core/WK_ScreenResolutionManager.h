#pragma once

#include "game/core/aliases.h"

namespace game::WK_ScreenResolutionManager {

/// How the design space lies on a screen.
struct Fit {
    /// The whole number of screen pixels to a logical one, at least 1.
    int ratio = 1;
    /// In screen pixels, centred; the rest of the screen is letterbox.
    Rect viewport;
    /// The scale at which the design space fits the viewport.
    double stageScale = 1;
};

/// The smaller of the two axes' ratios of screen to minimum size. An axis takes a whole ratio when the screen
/// divided by it still fits the maximum size.
double calcScreenScale(int screenWidth, int screenHeight, int minWidth, int maxWidth, int minHeight, int maxHeight);

Fit fitScreen(int screenWidth, int screenHeight);

} // namespace game::WK_ScreenResolutionManager
