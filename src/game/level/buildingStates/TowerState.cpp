/*
 * Keeps the target a tower holds and fires at it: the search fills it, the fight shoots or drops
 * it, and both use the same road test.
 */
#include "game/level/buildingStates/TowerState.h"

#include "game/core/WK_Math.h"
#include "game/level/Road.h"
#include "game/level/WK_Bullet.h"
#include "game/level/WK_Tower.h"
#include "game/units/WK_Character.h"

namespace game {

TowerState::TowerState(WK_Tower& owner) : WK_BuildingState(owner), tower_(owner) {}

void TowerState::searchEnemy() {
    const auto inSight = [this](const WK_Character& unit) { return !roadIsBlocked(unit); };
    if (auto victim = WK_Bullet::nearestVictim(tower_.ownedBy, tower_.position, tower_.attackRange, inSight))
        tower_.nearestTarget = std::move(victim);
}

void TowerState::fightTarget() {
    const WK_Character& target = *tower_.nearestTarget;
    // With width 40 and attackRange 100, a held target is kept up to 120 from the tower's
    // position, though the search picks one only within 100.
    const double distance = WK_Math::distance(tower_.position, target.position) - tower_.width / 2;
    if (target.health <= 0 || target.ownedBy == tower_.ownedBy || distance > tower_.attackRange)
        tower_.nearestTarget.reset();
    else if (!roadIsBlocked(target))
        tower_.attack();
}

bool TowerState::roadIsBlocked(const WK_Character& target) const {
    Road road(tower_, target);
    road.startFootprint = tower_.collisionRectangle;
    return road.isBlocked();
}

} // namespace game
