/*
 * Gives the states their shared answers to a held target: stop for it, ignore it, fight it or run
 * from it. These are single-frame steps, called again each frame.
 */
#include "game/ai/WK_State.h"

#include "game/units/WK_Character.h"

namespace game {

bool WK_State::holdsAnyTarget() const {
    return char_.nearestTarget || char_.nearestBuilding;
}

bool WK_State::isTaunting() const {
    return char_.animationState == WK_AnimationState::TAUNT;
}

void WK_State::walkUnlessTargetHeld() {
    if (char_.nearestTarget) {
        char_.arrivedAtNextTile = true;
        char_.targetedPosition.reset();
    } else {
        moveToNextTile();
    }
    forgetSavedTile();
}

void WK_State::walkHeedlessly() {
    char_.nearestTarget.reset();
    moveToNextTile();
    forgetSavedTile();
}

void WK_State::attack() {
    char_.attack();
    char_.aggresive = true;
}

void WK_State::fightTarget(bool mayChase) {
    // Both checks must fail before the target is used below, because either one can mean that it
    // is gone.
    if (targetDied() || loseSightOfTarget())
        return;
    if (isTargetInAttackRange())
        attack();
    else if (mayChase)
        forceSeek(*char_.nearestTarget);
}

void WK_State::runFromTarget() {
    if (targetDied() || loseSightOfTarget()) {
        char_.animateWalk(true);
        return;
    }
    char_.panic();
    flee();
}

bool WK_State::walkUnlessStartled() {
    // A unit already in panic keeps walking; stopping it again each frame would pin it to the
    // spot.
    if (!char_.nearestTarget || char_.animationState == WK_AnimationState::PANIC) {
        moveToNextTile();
        return false;
    }
    char_.arrivedAtNextTile = true;
    char_.panic();
    return true;
}

} // namespace game
