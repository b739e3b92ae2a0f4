/*
 * Runs an armed zombie's frame: targets expire on a timer, squad duty comes next, and then the
 * first thing held decides, in the order unit, ordered point, building, lure, unfinished walk.
 * Only an idle unit starts a full look around. Units and buildings compete through the shared
 * `distanceToNearestTarget`, so the order of the searches matters.
 */
#include "game/ai/WK_PlayerSoldierState.h"

#include "game/core/WK_Math.h"
#include "game/core/WK_World.h"
#include "game/core/counters.h"
#include "game/level/WK_Building.h"
#include "game/units/WK_Character.h"
#include "platform/Reversed.h"

namespace game {
namespace {

constexpr int attentionSpan = 1000;

} // namespace

void WK_PlayerSoldierState::update(int elapsedTime) {
    // This runs before the squad check, so the timer also advances for members whose frame the
    // squad takes up.
    clearTargetEvery(attentionSpan, elapsedTime);
    if (keepWithSquad())
        return;

    if (char_.nearestTarget) {
        // Dropping the building must also void its saved tile, or `seekEvenWhileBlocked` would
        // take the way there as already laid.
        if (std::exchange(char_.nearestBuilding, nullptr))
            forgetSavedTile();
        fightTarget(char_.interaction == Interaction::forward);
    } else if (char_.targetedPosition) {
        followMoveOrder();
    } else if (char_.nearestBuilding) {
        fightBuilding();
    } else if (char_.attractiveTarget) {
        walkToLure();
    } else if (!char_.arrivedAtNextTile) {
        moveToNextTile();
        searchTarget();
    } else if (isTaunting()) {
        char_.idle();
    } else {
        lookForPrey();
    }
}

void WK_PlayerSoldierState::clearTargetEvery(int period, int elapsedTime) {
    if (!hasWaited(timeCounter, period, elapsedTime))
        return;
    char_.clearTargets();
    if (char_.isSquadLeader)
        strollOrIdle();
}

void WK_PlayerSoldierState::followMoveOrder() {
    if (!char_.forceATarget)
        char_.nearestBuilding.reset();
    // After the reset above, a building is still held only if it was forced, and then the unit
    // walks on without looking around.
    if (char_.aggresive && !char_.nearestBuilding) {
        searchTarget();
        walkUnlessTargetHeld();
    } else {
        walkHeedlessly();
    }
}

void WK_PlayerSoldierState::fightBuilding() {
    if (buildingCaptured())
        return;
    if (isBuildingInAttackRange())
        attack();
    else if (char_.interaction == Interaction::forward)
        seekEvenWhileBlocked(char_.nearestBuilding);
}

void WK_PlayerSoldierState::lookForPrey() {
    char_.clearTargets();
    searchTarget();
    if (!holdsAnyTarget()) {
        char_.idle();
        if (char_.isSquadLeader)
            strollOrIdle();
    }
    // The leader's choice replaces what the search found, so a leader without a building leaves
    // its member without one too.
    if (const WK_Character* leader = leaderToFollow())
        char_.nearestBuilding = leader->nearestBuilding;
}

void WK_PlayerSoldierState::searchTarget() {
    searchAsSoldier(Side::player, {Side::enemy}, {Side::player, Side::neutral, Side::enemy});
    searchBuilding(world().buildingListEnemy);
    searchBuilding(world().buildingListNeutral);
}

/// A building anywhere on the level wins when it is nearer than the last target was, even one long dead.
void WK_PlayerSoldierState::searchBuilding(const std::vector<std::shared_ptr<WK_Building>>& list) {
    const bool seesEverywhere = WK_World::automatic || char_.autoMove;
    for (const auto& building : platform::Reversed(list)) {
        if (building->locked || !building->destroyable)
            continue;
        const double distance = WK_Math::distance(char_.position, building->position);
        // Each building taken lowers the bar for the rest. With sight at 200, one at 90 is taken,
        // a later one at 120 is passed over, and one at 60 replaces the first. An equal distance
        // never replaces.
        if (distance < distanceToNearestTarget && (seesEverywhere || distance <= char_.lineOfSightRange)) {
            char_.nearestBuilding = building;
            char_.nearestTarget.reset();
            distanceToNearestTarget = distance;
        }
    }
    // With the walk marked as ended, `moveToNextTile` does nothing, so the unit halts.
    if (char_.nearestBuilding)
        char_.arrivedAtNextTile = true;
}

} // namespace game
