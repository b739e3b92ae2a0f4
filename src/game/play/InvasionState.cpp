/*
 * Decides when a level is over and leaves it after a countdown. Each frame updates the level
 * first, then runs the objective hook, then `checkLevelFinish`, and last the countdown, so the end
 * is judged on the state of that same frame. `levelFinished_` can fall back to false while the
 * countdown runs, whereas `endingFlag_` stays set once `leaveLevel` has been called.
 */
#include "game/play/InvasionState.h"

#include "game/core/WK_GameManager.h"
#include "game/core/WK_World.h"
#include "platform/display/Node.h"

namespace game {
namespace {

constexpr int endingTime = 3000;

bool humansAlive() {
    return !world().unitListEnemy.empty();
}

} // namespace

InvasionState::InvasionState(StateKind kind, double bottomStrip)
    : PlayState(kind, {.bottomStrip = bottomStrip}, QuotaUse::spend) {}

void InvasionState::onChangeAccepted() {
    PlayState::onChangeAccepted();
    world().startTimer = false;
    world().layerInGame->moveTo({});
}

void InvasionState::init() {
    PlayState::init();
    ++WK_World::chartBoostCountdown;
}

void InvasionState::startPlay() {
    world().timeMultiplier = WK_World::lastSpeed;
    PlayState::startPlay();
}

void InvasionState::onBlindDismissed() {
    WK_World::delayTouchCounter = WK_World::touchGuard;
}

void InvasionState::updatePlay(int elapsedTime) {
    PlayState::updatePlay(elapsedTime);
    checkObjective();
    checkLevelFinish();
    // An aborted level runs on under the closing gate, and must not end a second time there.
    if (levelFinished_ && !WK_GameManager::getInstance().gateMoving())
        waitForEndingTime(elapsedTime);
}

void InvasionState::destroy() {
    // The zoom is kept in the world and would outlast this screen, so it is reset while the level
    // still stands.
    camera.scaleWorldInto(1);
    PlayState::destroy();
}

bool InvasionState::isCleared() {
    return WK_World::squadAllOut && !humansAlive();
}

// A cleared level counts as started even if the player has done nothing. Otherwise the end waits
// for `levelStarted`, or a player with no forces yet would lose at once.
void InvasionState::checkLevelFinish() {
    if (isCleared()) {
        menuBar->levelStarted = true;
        if (kind() == StateKind::campaign)
            world().startTimer = true;
    }
    if (!menuBar->levelStarted || levelFinished_)
        return;
    // A dying human may yet rise as a zombie.
    levelFinished_ = isCleared() || (!playerHasForces() && world().dyingListEnemy.empty());
    if (levelFinished_)
        onLevelFinished();
}

// Clearing the level cannot be undone, but a defeat is called off once the player has forces
// again. The counter then returns to 0, so the next countdown runs in full.
void InvasionState::waitForEndingTime(int elapsedTime) {
    if (!isCleared() && (playerHasForces() || !humansAlive())) {
        levelFinished_ = false;
        endingCounter_ = 0;
        menuBar->writeEndingMessage("");
        return;
    }
    if (endingFlag_)
        return;
    // Whole seconds are rounded up by the added 1: with 1200 ms gone, 1800 / 1000 + 1 writes 2.
    // The 0 is written only when time is up.
    writeCountdown((endingTime - endingCounter_) / 1000 + 1);
    endingCounter_ += elapsedTime;
    if (endingCounter_ < endingTime)
        return;
    writeCountdown(0);
    endingFlag_ = true;
    leaveLevel();
}

void InvasionState::writeCountdown(int seconds) const {
    const std::string outcome = humansAlive() ? "All Zombies Killed" : "Level Cleared";
    menuBar->writeEndingMessage(outcome + "\nClosing : " + std::to_string(seconds));
}

} // namespace game
