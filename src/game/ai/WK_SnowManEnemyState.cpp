/*
 * Adds a rolling attack to the armed human. While `rolling_` is set, the roll replaces the whole
 * inherited frame; otherwise the base class runs and calls `searchTarget`, which can start a roll.
 * A roll ends on reaching its target or losing it, and that spends the special.
 */
#include "game/ai/WK_SnowManEnemyState.h"

#include "game/core/WK_ObjectPooler.h"
#include "game/core/WK_World.h"
#include "game/units/WK_Character.h"

#include <algorithm>

namespace game {
namespace {

constexpr double rollingSpeed = 100;
constexpr double arrivalDistance = 10;
constexpr int stunTime = 3000;

WK_Vec2 wholePixelsBetween(const WK_Character& from, const WK_Character& to) {
    return WK_ObjectPooler::getWKVec2(to.position.x - from.position.x, to.position.y - from.position.y);
}

} // namespace

void WK_SnowManEnemyState::update(int elapsedTime) {
    if (rolling_)
        snowmanRolling(elapsedTime);
    else
        WK_EnemySoldierState::update(elapsedTime);
}

void WK_SnowManEnemyState::searchTarget() {
    // Without a ready special or a zombie to aim at, the search is the plain one. If the far
    // search finds nobody, the special stays ready.
    if (!char_.isHero || !char_.ableToUseSpecial || world().unitListPlayer.empty()) {
        searchEnemy(Side::player);
        return;
    }
    char_.clearTargets();
    searchFurthestEnemy();
    if (char_.nearestTarget) {
        rolling_ = true;
        char_.safeToUseSpecial = true;
    }
}

/// The target is not tested again: one that dies meanwhile is rolled to where it lies.
void WK_SnowManEnemyState::snowmanRolling(int elapsedTime) {
    if (!char_.nearestTarget) {
        stopRolling();
        return;
    }
    char_.tileNotEffecting = true;
    char_.animateRolling();
    char_.direction = wholePixelsBetween(char_, *char_.nearestTarget);
    // The length returned by `Normalize` caps the step, so the unit cannot overshoot: 200 ms allow
    // 20, but a target 12 away gives 12.
    const double step = std::min(rollingSpeed * elapsedTime / 1000, char_.direction.Normalize());
    char_.position.x += char_.direction.x * step;
    char_.position.y += char_.direction.y * step;

    if (wholePixelsBetween(char_, *char_.nearestTarget).Length() <= arrivalDistance)
        stopRolling();
    // This follows the arrival test so that the frame that ends the roll still hits whoever stands
    // there.
    bowlOverZombies();
}

/// The stun is what keeps one roll from hurting a zombie in every frame.
void WK_SnowManEnemyState::bowlOverZombies() {
    for (const auto& zombie : world().unitListPlayer) {
        // A zombie stunned by something else is spared as well, until that stun wears off.
        if (zombie->stunEffectTime > 0 || wholePixelsBetween(char_, *zombie).Length() > char_.specialArea)
            continue;
        zombie->effectStun(stunTime);
        zombie->health -= char_.specialDamage;
    }
}

void WK_SnowManEnemyState::stopRolling() {
    rolling_ = false;
    char_.tileNotEffecting = false;
    char_.ableToUseSpecial = false;
}

} // namespace game
