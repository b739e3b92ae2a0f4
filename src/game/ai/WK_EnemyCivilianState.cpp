/*
 * Picks one behaviour per update from the first condition that holds, so a move order outranks a
 * lure, a leader's unfinished step and a seen target.
 */
#include "game/ai/WK_EnemyCivilianState.h"

#include "game/units/WK_Character.h"

namespace game {

void WK_EnemyCivilianState::update(int elapsedTime) {
    if (char_.targetedPosition) {
        if (!char_.attractiveTarget)
            searchTarget();
        walkUnlessTargetHeld();
    } else if (char_.attractiveTarget) {
        walkToLure();
    } else if (char_.isSquadLeader && !char_.arrivedAtNextTile) {
        walkUnlessStartled();
    } else if (char_.nearestTarget) {
        runFromTarget();
    } else if (isTaunting()) {
        char_.idle();
    } else {
        // Old targets go before the search below, whose find is acted on from the next update.
        char_.clearTargets();
        if (char_.isSquadLeader)
            strollWithPauses(elapsedTime);
        searchTarget();
    }
}

void WK_EnemyCivilianState::searchTarget() {
    searchEnemy(Side::player);
}

} // namespace game
