/*
 * Keeps a few snow flakes drifting down the view. Each pass of `updateAll` moves and ages the
 * flakes, drops the expired ones and refills the list; a new flake picks its random size, place,
 * heading and lifetime and adds its own image to a layer, so the world must exist by then.
 */
#include "game/effects/WK_SnowRain.h"

#include "game/core/WK_TextureDataArray.h"
#include "game/core/WK_World.h"
#include "game/core/chance.h"
#include "platform/display/Image.h"

namespace game {
namespace {

constexpr std::size_t fewFlakes = 5;
constexpr std::size_t maxFlakes = 10;
/// In pixels a second, on top of a flake's own speed.
constexpr double gravity = 32;

} // namespace

std::vector<WK_SnowRain>& WK_SnowRain::arraySnow() {
    // Allocated once and not freed, so no flake is destroyed while the program shuts down.
    static auto& flakes = *new std::vector<WK_SnowRain>;
    return flakes;
}

void WK_SnowRain::updateAll(int elapsedTime) {
    std::vector<WK_SnowRain>& flakes = arraySnow();
    for (WK_SnowRain& flake : flakes)
        flake.update(elapsedTime);
    std::erase_if(flakes, [](const WK_SnowRain& flake) { return flake.timeDissappear <= 0; });
    // Ten flakes thin out to four before six new ones join them. An empty list gets all ten at
    // once.
    if (flakes.size() < fewFlakes)
        flakes.resize(maxFlakes);
}

WK_SnowRain::WK_SnowRain() : clip(std::make_shared<display::Image>(WK_TextureDataArray::getFirstFrame("SnowRain"))) {
    clip->setScale(randomReal() * 2);
    clip->x = randomBelow(world().layerBitmapBackground->width() - clip->width(), 100000) + clip->width() / 2;
    direction = WK_Vec2{randomBelow(0.3, 1), randomReal()}.normalized();
    if (randomReal() < 0.5)
        direction.x = -direction.x;
    speed = randomBelow(80, 10000) + 20;
    timeDissappear = randomIndex(3000, 100000) + 1000;
    world().layerBehindFrontMenu->addChild(clip);
}

void WK_SnowRain::update(int elapsedTime) {
    clip->x += direction.x * speed * elapsedTime / 1000;
    clip->y += direction.y * speed * elapsedTime / 1000;
    // This adds a constant speed, which does not build up as a real fall would.
    clip->y += gravity * elapsedTime / 1000;
    timeDissappear -= elapsedTime;
    if (timeDissappear <= 0)
        clip->removeFromParent();
}

} // namespace game
