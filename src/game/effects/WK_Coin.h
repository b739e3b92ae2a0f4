#pragma once

#include "game/core/WK_Vec2.h"

#include <memory>

namespace platform::display {
class Image;
}

namespace game {

/// A collected coin on its way to the corner of the view, where the player is paid. It flies by itself, also between
/// the scheduler's passes, and is lost if its picture is taken off the screen first.
class WK_Coin {
public:
    static void launch(Point position, int gold);
    /// A coin has arrived with that much gold, which the profile already holds.
    static Signal<int>& onArrival();

    WK_Coin(Point position, int gold);

private:
    void update();
    void arrive();
    void destroy();

    std::shared_ptr<display::Image> image;
    int point;
    Point targetPosition;
    WK_Vec2 direction;
    Handle onFrame_;
};

} // namespace game
