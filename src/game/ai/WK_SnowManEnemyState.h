#pragma once

#include "game/ai/WK_EnemySoldierState.h"

namespace game {

/// An armed human whose special is to roll, through walls, at the farthest zombie, bowling over all on the way.
class WK_SnowManEnemyState : public WK_EnemySoldierState {
public:
    using WK_EnemySoldierState::WK_EnemySoldierState;

    void update(int elapsedTime) override;

private:
    void searchTarget() override;
    void snowmanRolling(int elapsedTime);
    void bowlOverZombies();
    void stopRolling();

    bool rolling_ = false;
};

} // namespace game
