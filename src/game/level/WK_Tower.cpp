/*
 * Adds timed shooting and a gold reward to a building. A shot clears `ableToAttack`, and `update`
 * sets it again once the delay has passed, so the first shot needs no wait. On death this
 * `checkDied` replaces the building's own, and `ownedBy` stays as it was.
 */
#include "game/level/WK_Tower.h"

#include "game/core/WK_World.h"
#include "game/core/chance.h"
#include "game/core/counters.h"
#include "game/effects/WK_CoinMagnet.h"
#include "game/level/WK_Bullet.h"
#include "game/profile/WK_StatusEnemy.h"
#include "game/units/WK_Character.h"

namespace game {
namespace {

constexpr double explosionScale = 1.5;
/// A tower pays up to this much, less one, on top of its gold.
constexpr int goldSpread = 10;

} // namespace

void WK_Tower::update(int elapsedTime) {
    WK_Building::update(elapsedTime);
    if (!ableToAttack)
        ableToAttack = hasWaited(attackCounter, attackDelay, elapsedTime);
}

void WK_Tower::destroy() {
    nearestTarget.reset();
    WK_Building::destroy();
}

// A tower that is ready and has a bullet name must have a `nearestTarget`, since `createBullet`
// reads its position unchecked.
void WK_Tower::attack() {
    if (!ableToAttack || bulletName.empty())
        return;
    createBullet();
    ableToAttack = false;
}

void WK_Tower::createBullet() {
    WK_Bullet::fire({.name = bulletName,
                     .side = ownedBy,
                     .tile = currentTile,
                     .position = position,
                     .direction = WK_Vec2::between(position, nearestTarget->position).normalized(),
                     .target = nearestTarget,
                     .from = shared_from_this(),
                     .damage = damage,
                     .offset = Point{static_cast<double>(xOffset), static_cast<double>(yOffset)}});
}

/// A fallen tower keeps its side and joins no list; its wreck goes with the level's layers.
void WK_Tower::checkDied() {
    drawToBitmap(wreckFrame);
    explode(explosionScale, width / 2, height / 3);
    if (const auto attacker = lastAttacker.lock())
        race = attacker->race;
    else
        countCapture(killedBy);
    payGold();
    nearestTarget.reset();
    leavePlay();
}

void WK_Tower::payGold() {
    // A reward of 50 becomes 50 to 59. The player gets it as coins, the enemy directly as gold,
    // and other sides get nothing.
    goldGained += randomIndex(goldSpread, 1000);
    if (killedBy == Side::player)
        WK_CoinMagnet::drop(position, goldGained);
    else if (killedBy == Side::enemy)
        world().enemyStatus->gold += goldGained;
}

} // namespace game
