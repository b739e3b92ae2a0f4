#pragma once

#include "game/level/buildingStates/TowerState.h"

namespace game {

/// A neutral tower looks for a target and fires at it.
class WK_BuildingNeutralTowerState : public TowerState {
public:
    using TowerState::TowerState;

    void update(int elapsedTime) override;
};

} // namespace game
