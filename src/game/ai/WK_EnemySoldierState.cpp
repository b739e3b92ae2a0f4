/*
 * Runs one behaviour per update, chosen by the first condition that holds. Losing heart and
 * keeping with the squad come before everything else, so they override even a move order.
 */
#include "game/ai/WK_EnemySoldierState.h"

#include "game/ai/WK_EnemyCivilianState.h"
#include "game/units/WK_Character.h"

namespace game {
namespace {

/// The share of its health at which a soldier gives up fighting.
constexpr double breakingPoint = 0.3;

} // namespace

void WK_EnemySoldierState::update(int elapsedTime) {
    if (loseHeart() || keepWithSquad())
        return;

    if (char_.targetedPosition) {
        followMoveOrder();
    } else if (char_.attractiveTarget) {
        walkToLure();
    } else if (char_.nearestTarget) {
        fightTarget(char_.interaction == Interaction::forward);
    } else if (!char_.arrivedAtNextTile) {
        moveToNextTile();
        searchTarget();
    } else if (isTaunting()) {
        char_.idle();
    } else {
        keepWatch(elapsedTime);
    }
}

bool WK_EnemySoldierState::loseHeart() {
    // With an initial health of 100 the soldier fights on at 31 and breaks at 30.
    if (char_.health > breakingPoint * char_.initialHealth)
        return false;
    char_.clearTargets();
    // This may release the state object that is running, so nothing after it may touch a member,
    // and update has to return at once.
    char_.state = std::make_shared<WK_EnemyCivilianState>(char_);
    return true;
}

void WK_EnemySoldierState::followMoveOrder() {
    if (!char_.aggresive) {
        walkHeedlessly();
        return;
    }
    if (!char_.attractiveTarget)
        searchTarget();
    walkUnlessTargetHeld();
}

void WK_EnemySoldierState::keepWatch(int elapsedTime) {
    char_.clearTargets();
    searchTarget();
    // A target found here is fought from the next update on.
    if (char_.nearestTarget)
        return;
    char_.idle();
    if (char_.isSquadLeader)
        strollWithPauses(elapsedTime);
}

void WK_EnemySoldierState::searchTarget() {
    searchAsSoldier(Side::enemy, {Side::player}, {Side::player, Side::enemy});
}

} // namespace game
