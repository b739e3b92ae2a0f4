#pragma once

#include "game/level/buildingStates/WK_BuildingState.h"

namespace game {

/// A human building summons its heroes at their times. It starts a squad only when it is asked to, since
/// the level's spawner brings the humans.
class WK_BuildingEnemyState : public WK_BuildingState {
public:
    using WK_BuildingState::WK_BuildingState;

    void update(int elapsedTime) override;
    /// Starts a squad unless one is on its way or the building rests. Live squads set no limit.
    void summonUnit() { chooseSquad(); }
};

} // namespace game
