/*
 * Makes a follower keep to its leader, while a critter without one rests for a random time, hops
 * to a random tile and rests again.
 */
#include "game/ai/WK_RabbitState.h"

#include "game/core/chance.h"
#include "game/units/WK_Character.h"

namespace game {
namespace {

constexpr int longestRest = 5000;

} // namespace

void WK_RabbitState::update(int elapsedTime) {
    if (const WK_Character* leader = leaderToFollow()) {
        calculateDistanceToLeader(*leader);
        if (!noticeFallingBehind())
            followLeader(*leader);
    } else if (char_.arrivedAtNextTile) {
        rest(elapsedTime);
    } else {
        moveToNextTile();
    }
}

void WK_RabbitState::rest(int elapsedTime) {
    if (!randomDelay) {
        delay = randomIndex(longestRest, 1000000);
        delayCounter = 0;
        randomDelay = true;
    }
    delayCounter += elapsedTime;
    if (delayCounter > delay) {
        findRandomTile(strollRange, false);
        // The flag falls even when no tile was found, so a failed hop costs a whole new pause.
        randomDelay = false;
    }
    char_.idle();
}

} // namespace game
