/*
 * Runs a civilian's frame by fixed priority: squad duty first, then an ordered walk, a leader's
 * stroll, flight from a held target, a taunt, and last a fresh look around.
 */
#include "game/ai/WK_PlayerCivilianState.h"

#include "game/units/WK_Character.h"

namespace game {

void WK_PlayerCivilianState::update(int) {
    if (keepWithSquad())
        return;

    if (char_.targetedPosition) {
        searchTarget();
        walkUnlessTargetHeld();
    } else if (char_.isSquadLeader && !char_.arrivedAtNextTile) {
        if (walkUnlessStartled())
            flee();
    } else if (char_.nearestTarget) {
        runFromTarget();
    } else if (isTaunting()) {
        char_.idle();
    } else {
        char_.clearTargets();
        if (char_.isSquadLeader)
            strollOrIdle();
        // A target found here is acted on in the next frame, when the branches above see it.
        searchTarget();
    }
}

void WK_PlayerCivilianState::searchTarget() {
    searchEnemy(Side::enemy);
}

/// A building handed down by an armed leader is nothing to a civilian.
bool WK_PlayerCivilianState::hasReasonToStayBehind() const {
    return char_.nearestTarget != nullptr;
}

} // namespace game
