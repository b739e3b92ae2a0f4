/*
 * Gives a neutral tower one step a frame: either search or fight, not both.
 */
#include "game/level/buildingStates/WK_BuildingNeutralTowerState.h"

#include "game/level/WK_Tower.h"

namespace game {

void WK_BuildingNeutralTowerState::update(int) {
    if (tower_.nearestTarget)
        fightTarget();
    else
        searchEnemy();
}

} // namespace game
