#include "game/effects/WK_MovieEffect.h"

#include "game/core/WK_GameManager.h"
#include "game/core/WK_Vec2.h"
#include "game/core/WK_World.h"
#include "platform/display/Node.h"
#include "platform/runtime/runtime.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr double arrivalDistance = 5;
constexpr int maxStillFrames = 10;
/// A camera that slides along the map's edge gets ever slower; below this many pixels a frame it counts as still.
constexpr double leastMovement = 0.5;

struct Glide {
    Point point;
    double speed;
    int stillFrames = 0;

    /// True when the camera has arrived, or can get no nearer.
    bool step() {
        display::Node& camera = *world().layerInGame;
        const Point from = camera.position();
        WK_Vec2 way = WK_Vec2::between(from, {WK_World::stageScreenWidth / 2.0 - point.x * WK_World::levelScale,
                                              WK_World::stageScreenHeight / 2.0 - point.y * WK_World::levelScale});
        const double distance = way.Normalize();
        if (distance <= arrivalDistance)
            return true;
        const double length = std::min(speed, distance);
        camera.moveTo({from.x + way.x * length, from.y + way.y * length});
        const bool cornered = world().checkMapOutOfBound();
        stillFrames = WK_Vec2::between(from, camera.position()).Length() < leastMovement ? stillFrames + 1 : 0;
        return cornered || stillFrames >= maxStillFrames;
    }
};

} // namespace

Handle WK_MovieEffect::gotoPosition(Point point, double speed, std::function<void()> onTarget) {
    world().pauseGame();
    return runtime::onFrame().connect([glide = Glide{point, speed}, onTarget = std::move(onTarget)]() mutable {
        if (!onTarget)
            return;
        if (glide.step())
            std::exchange(onTarget, nullptr)();
        else // A step of no time keeps the speech balloons over their units.
            WK_GameManager::getInstance().update(0);
    });
}

} // namespace game
