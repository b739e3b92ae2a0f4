#pragma once

#include "game/level/buildingStates/TowerState.h"

namespace game {

/// A tower of the player's fires, unless it is locked, at the target it was given. It never looks for one.
class WK_BuildingPlayerTowerState : public TowerState {
public:
    using TowerState::TowerState;

    void update(int elapsedTime) override;
};

} // namespace game
