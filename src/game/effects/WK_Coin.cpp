/*
 * Flies a coin picture to a point on the stage and credits its gold on arrival. `launch` puts the
 * coin into `flying()`, whose reference keeps it alive while the stage's frame signal drives
 * `update`. Arrival flashes the shared spark, pays the player's status and then tells the
 * listeners of `onArrival`.
 */
#include "game/effects/WK_Coin.h"

#include "game/core/WK_Math.h"
#include "game/core/WK_TextureDataArray.h"
#include "game/core/WK_World.h"
#include "game/core/lists.h"
#include "game/profile/WK_Status.h"
#include "platform/display/Stage.h"
#include "platform/display/Strip.h"

namespace game {
namespace {

constexpr double speed = 600;
constexpr double arrivalDistance = 21;

/// The one flash that all arriving coins share.
class Spark {
public:
    static Spark& get() {
        static Spark& spark = *new Spark;
        return spark;
    }

    void hide() {
        strip_->removeFromParent();
        onFrame_.cancel();
    }

    void flash(Point position) {
        strip_->moveTo(position);
        // Starting on frame 1 makes frame 0 the sign that the strip has come round, which hides
        // the spark.
        strip_->setCurrentFrame(1);
        strip_->play();
        world().layerVisualEffect->addChild(strip_);
        onFrame_ = display::stage().onFrame.connect([this] {
            if (strip_->currentFrame() == 0)
                hide();
        });
    }

private:
    std::shared_ptr<display::Strip> strip_ =
        std::make_shared<display::Strip>(WK_TextureDataArray::getFrames("fxSpark"));
    Handle onFrame_;
};

std::vector<std::shared_ptr<WK_Coin>>& flying() {
    static auto& coins = *new std::vector<std::shared_ptr<WK_Coin>>;
    return coins;
}

} // namespace

void WK_Coin::launch(Point position, int gold) {
    Spark::get().hide();
    flying().push_back(std::make_shared<WK_Coin>(position, gold));
    world().playBattleSound(SoundKind::coin, "CoinSound");
}

Signal<int>& WK_Coin::onArrival() {
    static Signal<int> signal;
    return signal;
}

WK_Coin::WK_Coin(Point position, int gold)
    : image(std::make_shared<display::Image>(WK_TextureDataArray::getFirstFrame("IconCoin"))), point(gold),
      targetPosition(world().layerVisualEffect->globalToLocal({WK_World::stageOffsetX, WK_World::stageOffsetY})),
      direction(WK_Vec2::between(position, targetPosition).normalized()),
      onFrame_(display::stage().onFrame.connect([this] { update(); })) {
    image->moveTo(position);
    world().layerVisualEffect->addChild(image);
}

void WK_Coin::update() {
    const double distance = WK_Math::distance(image->position(), targetPosition);
    const double step = speed * world().elapsedTime / 1000;
    // Tested first, so a coin whose picture was taken off its layer ends without paying.
    if (!image->parent()) {
        destroy();
    } else if (distance < arrivalDistance || step >= distance) {
        arrive();
        destroy();
    } else {
        image->x += direction.x * step;
        image->y += direction.y * step;
    }
}

void WK_Coin::arrive() {
    Spark::get().flash(image->position());
    world().playerStatus->gold += point;
    world().playerStatus->collectedGold += point;
    onArrival().emit(point);
}

void WK_Coin::destroy() {
    image->removeFromParent();
    // This can drop the last reference to the coin, so no member may be used afterwards.
    removeFrom(flying(), this);
}

} // namespace game
