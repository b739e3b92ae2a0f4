#include "game/level/buildingStates/WK_BuildingEnemyState.h"

#include "game/level/WK_Building.h"

namespace game {

/// A squad takes as long as one of the next level would, and the building rests after it as well as before.
void WK_BuildingEnemyState::update(int elapsedTime) {
    checkSummonDelay(elapsedTime);
    if (doSummoning(elapsedTime, building.level + 1))
        ableToSummon = false;
}

} // namespace game
