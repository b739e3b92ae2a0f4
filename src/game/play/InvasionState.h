#pragma once

#include "game/play/PlayState.h"

namespace game {

/// A level that is fought to its end, as a campaign city or an endless wave. Once one side is gone a countdown
/// runs, which the player can still call off with a new squad or virus.
class InvasionState : public PlayState {
public:
    void onChangeAccepted() override;
    void init() override;
    void destroy() override;

protected:
    /// `bottomStrip` is the camera's.
    InvasionState(StateKind kind, double bottomStrip);

    void startPlay() override;
    void updatePlay(int elapsedTime) override;
    void onBlindDismissed() override;

    /// Runs in every frame, before the tests for the end.
    virtual void checkObjective() {}
    /// Runs in every frame in which a countdown starts.
    virtual void onLevelFinished() {}
    /// The countdown has run out; this runs once.
    virtual void leaveLevel() = 0;

    /// No human is alive and none is to come.
    static bool isCleared();

private:
    void checkLevelFinish();
    void waitForEndingTime(int elapsedTime);
    void writeCountdown(int seconds) const;

    bool levelFinished_ = false;
    bool endingFlag_ = false;
    int endingCounter_ = 0;
};

} // namespace game
