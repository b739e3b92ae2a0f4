#pragma once

#include "game/core/WK_GameState.h"
#include "game/scores/ScoreSender.h"

#include <optional>

namespace game {

class WK_AchievementMenuBar;

/// Follows a lost wave: the player pays for another try or gives up the run, and may post the waves cleared.
class WK_EndlessModeLoseState : public WK_GameState {
public:
    WK_EndlessModeLoseState() : WK_GameState(StateKind::endlessLose) {}

    void onChangeAccepted() override;
    void update(int elapsedTime) override;
    void destroy() override;

private:
    void initClip() override;
    void initListeners() override;
    void showGold() const;
    int retryCost() const;
    void retry() const;
    void quit() const;
    void showAchievements();

    int lostWave_ = 0;
    std::optional<ScoreSender> sender_;
    std::shared_ptr<WK_AchievementMenuBar> achievementBar_;
};

} // namespace game
