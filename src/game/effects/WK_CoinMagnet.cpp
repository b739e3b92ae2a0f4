/*
 * Throws a handful of coins into the air, lets them land, and turns each one that a picker gets
 * near into a flying WK_Coin. `drop` puts the group into `coins`; `update` then spins and moves
 * its coins and tests each against the mouse point, while `checkInsideChar` makes the same test
 * for a unit. Both end in `tryPickUp`, which takes the whole drop out of `coins` along with its
 * last coin. That may release the object in the middle of a call, so a caller must hold its own
 * shared pointer meanwhile.
 */
#include "game/effects/WK_CoinMagnet.h"

#include "game/core/WK_TextureDataArray.h"
#include "game/core/WK_World.h"
#include "game/core/chance.h"
#include "game/core/lists.h"
#include "game/effects/WK_Coin.h"
#include "game/profile/WK_Status.h"
#include "game/units/WK_Character.h"

#include <utility>

namespace game {
namespace {

using Coin = WK_CoinMagnet::Coin;

constexpr int lifeTime = 5000;
/// In pixels a second, for the launch and for the pull.
constexpr double speed = 300;
constexpr double gravity = 640;
constexpr double pullDistance = 20;
/// Coins in the air stay this far inside the level's picture.
constexpr double edgeMargin = 10;

// Normalized, this is about (0.0995, -0.995), so a coin leaves at about 298 pixels a second
// upwards, and `driftSpeed` is about 30.
const WK_Vec2 launchDirection = WK_Vec2{0.1, -1}.normalized();
const double driftSpeed = launchDirection.x * speed;

double randomSign() {
    return randomIndex(10, 10) % 2 == 0 ? 1 : -1;
}

void spin(Coin& coin) {
    if (++coin.animationCounter >= coin.clip->numFrames())
        coin.animationCounter = 0;
    coin.clip->setCurrentFrame(coin.animationCounter);
}

void hop(Coin& coin, int elapsedTime) {
    display::Strip& clip = *coin.clip;
    const double fall = coin.velocity.y * elapsedTime / 1000;
    // This drift is left out of `counterY`. The hop lasts about 0.93 seconds, so coins come to
    // rest up to some 28 pixels above or below the point of the drop.
    clip.y += coin.direction.y * driftSpeed * elapsedTime / 1000;
    clip.x += coin.velocity.x * elapsedTime / 1000;
    clip.y += fall;
    coin.counterY += fall;
    coin.velocity.y += gravity * elapsedTime / 1000;
    coin.onTheGround = coin.counterY >= 0;

    const Rect level = world().layerBitmapBackground->bounds();
    // The clamp moves the picture but not `counterY`, so a coin held at an edge still lands on
    // time.
    clip.x = std::min(std::max(clip.x, edgeMargin), level.width - edgeMargin);
    clip.y = std::max(std::min(clip.y, level.height - edgeMargin), edgeMargin);
}

void takeOffScreen(Coin& coin) {
    std::exchange(coin.clip, nullptr)->removeFromParent();
}

} // namespace

std::vector<std::shared_ptr<WK_CoinMagnet>> WK_CoinMagnet::coins;

void WK_CoinMagnet::drop(Point position, int gold, int maxCoin) {
    if (maxCoin <= 0)
        return;
    coins.push_back(std::make_shared<WK_CoinMagnet>());
    // Ten gold in three coins gives 3 each. The check above also keeps this from dividing by zero.
    for (int coin = 0; coin < maxCoin; ++coin)
        coins.back()->addCoin(position, gold / maxCoin);
}

void WK_CoinMagnet::addCoin(Point position, int gold) {
    Coin& coin = *objects.emplace_back(std::make_shared<Coin>());
    // This needs the shared pointer that `drop` has already made. A strong one would form a cycle
    // with `objects`.
    coin.parent = weak_from_this();
    coin.point = gold;
    coin.clip = std::make_shared<display::Strip>(WK_TextureDataArray::getFrames("fxCoin"));
    coin.clip->moveTo(position);
    world().layerVisualEffect->addChild(coin.clip);

    const double sideways = randomSign() * 0.1;
    const double downwards = randomSign();
    coin.direction = WK_Vec2{sideways, downwards * randomReal()}.normalized();
    coin.velocity = {coin.direction.x * driftSpeed, launchDirection.y * speed};
}

void WK_CoinMagnet::update(int elapsedTime) {
    delayCounter += elapsedTime;
    walkBackwards(objects, [&](Coin& coin) {
        spin(coin);
        if (!coin.onTheGround)
            hop(coin, elapsedTime);
        tryPickUp(coin, elapsedTime, WK_World::layerInGameMousePoint);
    });
    if (delayCounter >= lifeTime && !suckedByMouse)
        destroy();
}

bool WK_CoinMagnet::checkInsideChar(Coin& coin, int elapsedTime, const WK_Character& unit) {
    // A collector's coin may have gone since, and `tryPickUp` reads `clip` without a test.
    return coin.clip && tryPickUp(coin, elapsedTime, unit.position);
}

bool WK_CoinMagnet::tryPickUp(Coin& coin, int elapsedTime, Point picker) {
    const double radius = pullDistance + world().playerStatus->bonusCoinMagnet;
    Point position = coin.clip->position();
    WK_Vec2 towards = WK_Vec2::between(position, picker);
    const double distance = towards.Normalize();
    // Written this way round, the test also refuses a distance that is not a number.
    if (!(distance <= radius))
        return false;
    if (distance < radius) {
        // A step of 16 ms pulls 4.8 pixels; the limit stops the coin from passing the picker.
        const double pull = std::min(speed * elapsedTime / 1000, distance);
        position = {position.x + towards.x * pull, position.y + towards.y * pull};
        suckedByMouse = true;
    }
    WK_Coin::launch(position, coin.point);
    takeOffScreen(coin);
    // The list may hold the last reference, so `coin` must not be used after this.
    removeFrom(objects, &coin);
    if (objects.empty())
        destroy();
    return true;
}

void WK_CoinMagnet::destroy() {
    for (const auto& coin : std::exchange(objects, {}))
        takeOffScreen(*coin);
    // This comes last, as it may delete the drop.
    removeFrom(coins, this);
}

} // namespace game
