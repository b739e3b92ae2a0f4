#pragma once

#include "game/core/WK_GameState.h"
#include "game/scores/ScoreSender.h"

#include <optional>

namespace game {

class WK_SharePost;

/// The end of the campaign: works out the total score into the profile, and offers to post and to share it.
class WK_SubmitScoreState : public WK_GameState {
public:
    WK_SubmitScoreState() : WK_GameState(StateKind::submitScore) {}

    void destroy() override;

private:
    void initClip() override;
    void initListeners() override;
    void calculateScore();
    void share();

    int days_ = 0;
    int score_ = 0;
    std::optional<ScoreSender> sender_;
    std::shared_ptr<WK_SharePost> sharePostBar_;
};

} // namespace game
