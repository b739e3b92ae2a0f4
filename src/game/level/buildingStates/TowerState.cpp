#include "game/level/buildingStates/TowerState.h"

#include "game/core/WK_Math.h"
#include "game/core/WK_World.h"
#include "game/level/Road.h"
#include "game/level/WK_Bullet.h"
#include "game/level/WK_Tower.h"
#include "game/units/WK_Character.h"
#include "platform/Reversed.h"

#include <limits>

namespace game {

TowerState::TowerState(WK_Tower& owner) : WK_BuildingState(owner), tower_(owner) {}

void TowerState::searchEnemy() {
    double best = std::numeric_limits<double>::infinity();
    for (const Side side : WK_Bullet::sidesHitBy(tower_.ownedBy)) {
        for (const auto& unit : platform::Reversed(world().unitList(side))) {
            const double distance = WK_Math::distance(tower_.position, unit->position);
            if (distance <= tower_.attackRange && distance < best && !roadIsBlocked(*unit)) {
                best = distance;
                tower_.nearestTarget = unit;
            }
        }
    }
}

void TowerState::fightTarget() {
    const WK_Character& target = *tower_.nearestTarget;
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
