#pragma once

#include "game/core/aliases.h"

#include <functional>

namespace game {

/// The camera's glide to something that the player should see.
class WK_MovieEffect {
public:
    /// Pauses the game and moves the camera `speed` pixels a frame until the level point is in the middle of the
    /// screen, or the map's edge keeps it from getting there. It then calls `onTarget` once, which resumes the game
    /// when it sees fit.
    static Handle gotoPosition(Point point, double speed, std::function<void()> onTarget);
};

} // namespace game
