#pragma once

#include "game/level/buildingStates/WK_BuildingState.h"

namespace game {

/// A human building summons its heroes at their times. Its squads come from the level's spawner.
class WK_BuildingEnemyState : public WK_BuildingState {
public:
    using WK_BuildingState::WK_BuildingState;

    void update(int elapsedTime) override;
};

} // namespace game
