/*
 * Runs one frame of a neutral building: the pause is counted first, so a squad whose pause ends
 * now starts its own delay in the same update.
 */
#include "game/level/buildingStates/WK_BuildingNeutralState.h"

#include "game/level/WK_Building.h"
#include "game/units/WK_Character.h"
#include "game/units/WK_Squad.h"

namespace game {

void WK_BuildingNeutralState::update(int elapsedTime) {
    checkSummonDelay(elapsedTime);
    summonUnit();
    doSummoning(elapsedTime, building.level);
    goldRegen(elapsedTime);
    retaliate();
}

void WK_BuildingNeutralState::retaliate() {
    // Emptied as it is read, so each recorded attacker is answered once.
    const auto attacker = std::exchange(building.lastAttacker, {}).lock();
    if (!attacker || attacker->health <= 0 || attacker->ownedBy == building.ownedBy)
        return;
    for (const auto& squad : building.squadArray)
        for (const auto& member : squad->squadArray)
            if (!member->nearestTarget)
                member->nearestTarget = attacker;
}

} // namespace game
