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
    static auto& flakes = *new std::vector<WK_SnowRain>;
    return flakes;
}

void WK_SnowRain::updateAll(int elapsedTime) {
    std::vector<WK_SnowRain>& flakes = arraySnow();
    for (WK_SnowRain& flake : flakes)
        flake.update(elapsedTime);
    std::erase_if(flakes, [](const WK_SnowRain& flake) { return flake.timeDissappear_ <= 0; });
    if (flakes.size() < fewFlakes)
        flakes.resize(maxFlakes);
}

WK_SnowRain::WK_SnowRain() : clip_(std::make_shared<display::Image>(WK_TextureDataArray::getFirstFrame("SnowRain"))) {
    clip_->setScale(randomReal() * 2);
    clip_->x = randomBelow(world().layerBitmapBackground->width() - clip_->width(), 100000) + clip_->width() / 2;
    direction_ = WK_Vec2{randomBelow(0.3, 1), randomReal()}.normalized();
    if (randomReal() < 0.5)
        direction_.x = -direction_.x;
    speed_ = randomBelow(80, 10000) + 20;
    timeDissappear_ = randomIndex(3000, 100000) + 1000;
    world().layerBehindFrontMenu->addChild(clip_);
}

void WK_SnowRain::update(int elapsedTime) {
    clip_->x += direction_.x * speed_ * elapsedTime / 1000;
    clip_->y += direction_.y * speed_ * elapsedTime / 1000;
    clip_->y += gravity * elapsedTime / 1000;
    timeDissappear_ -= elapsedTime;
    if (timeDissappear_ <= 0)
        clip_->removeFromParent();
}

} // namespace game
