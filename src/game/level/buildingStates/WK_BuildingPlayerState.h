#pragma once

#include "game/level/buildingStates/WK_BuildingState.h"

namespace game {

/// A building of the player's drops gold at intervals.
class WK_BuildingPlayerState : public WK_BuildingState {
public:
    using WK_BuildingState::WK_BuildingState;

    void update(int elapsedTime) override;
};

} // namespace game
