#include "game/level/buildingStates/WK_BuildingEnemyState.h"

namespace game {

void WK_BuildingEnemyState::update(int elapsedTime) {
    checkSummonDelay(elapsedTime);
}

} // namespace game
