#pragma once

#include "game/level/buildingStates/WK_BuildingState.h"

namespace game {

/// A neutral building summons squads and heroes, and sends them after whoever attacks it.
class WK_BuildingNeutralState : public WK_BuildingState {
public:
    using WK_BuildingState::WK_BuildingState;

    void update(int elapsedTime) override;

private:
    void retaliate();
};

} // namespace game
