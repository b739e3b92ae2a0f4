#include "game/core/WK_World.h"

#include "game/core/WK_GameManager.h"
#include "game/core/numbers.h"
#include "platform/display/Stage.h"
#include "platform/runtime/runtime.h"

#include <utility>

namespace game {
namespace {

/// Counts a running hold down; true in the frame in which it ends.
bool runsOut(std::optional<int>& timeLeft, int elapsedTime) {
    if (!timeLeft)
        return false;
    *timeLeft -= elapsedTime;
    if (*timeLeft > 0)
        return false;
    timeLeft.reset();
    return true;
}

} // namespace

void WK_World::startUpdating() {
    listeners_ += display::stage().onFrame.connect([this] { update(); });
}

void WK_World::restartClock() {
    elapsedTime = 0;
    oldTime_ = runtime::milliseconds();
}

void WK_World::pauseFor(int delay) {
    pauseGame();
    pauseLeft_ = delay;
}

void WK_World::delayStartTimer(int time) {
    startTimer = false;
    startTimerLeft_ = time;
}

void WK_World::update() {
    const int now = runtime::milliseconds();
    elapsedTime = toInt((now - std::exchange(oldTime_, now)) * timeMultiplier);
    if (delayTouchCounter > 0)
        delayTouchCounter -= elapsedTime;
    if (!gamePaused)
        WK_GameManager::getInstance().update(elapsedTime);
    updateHolds();
}

/// The order matters: a mute runs out during a pause, but the level clock's delay does not.
void WK_World::updateHolds() {
    if (runsOut(muteLeft_, elapsedTime))
        applyVolumes();
    if (gamePaused && !pauseLeft_)
        elapsedTime = 0;
    if (gamePaused && runsOut(pauseLeft_, elapsedTime)) {
        resumeGame();
        timeMultiplier = 1;
    }
    if (runsOut(startTimerLeft_, elapsedTime))
        startTimer = true;
}

} // namespace game
