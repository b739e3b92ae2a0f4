/*
 * Fires only at a target set from elsewhere, while `locked` is off.
 */
#include "game/level/buildingStates/WK_BuildingPlayerTowerState.h"

#include "game/level/WK_Tower.h"

namespace game {

void WK_BuildingPlayerTowerState::update(int) {
    if (!tower_.locked && tower_.nearestTarget)
        fightTarget();
}

} // namespace game
