#pragma once

#include "game/level/buildingStates/WK_BuildingState.h"

namespace game {

class WK_Character;
class WK_Tower;

/// What the behaviours of towers share: picking a target and firing at it.
class TowerState : public WK_BuildingState {
public:
    explicit TowerState(WK_Tower& owner);

protected:
    /// Takes the nearest unit of another side in range with a clear road to it.
    void searchEnemy();
    /// Fires at the held target, or drops it when it is dead, friendly or out of range.
    void fightTarget();

    WK_Tower& tower_;

private:
    bool roadIsBlocked(const WK_Character& target) const;
};

} // namespace game
