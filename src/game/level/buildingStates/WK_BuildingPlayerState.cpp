/*
 * Lets a building pay gold and do nothing else itself.
 */
#include "game/level/buildingStates/WK_BuildingPlayerState.h"

namespace game {

void WK_BuildingPlayerState::update(int elapsedTime) {
    goldRegen(elapsedTime);
}

} // namespace game
