#pragma once

#include "game/core/WK_Vec2.h"

#include <memory>
#include <vector>

namespace platform::display {
class Image;
}

namespace game {

/// One snow flake. Flakes outlast levels and screens: they only age on a screen where it snows.
class WK_SnowRain {
public:
    /// Steps the live flakes, and tops them up when few are left.
    static void updateAll(int elapsedTime);

    WK_SnowRain();

private:
    void update(int elapsedTime);

    static std::vector<WK_SnowRain>& arraySnow();

    std::shared_ptr<display::Image> clip;
    WK_Vec2 direction;
    double speed = 0;
    int timeDissappear = 0;
};

} // namespace game
