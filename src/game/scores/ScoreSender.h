#pragma once

#include "game/core/aliases.h"

#include <memory>
#include <string>

namespace platform::overlay {
class Node;
}

namespace game {

class WK_HighscoreBar;

/// Posts a screen's score to the leaderboard service, tells the player how it went and owns the leaderboard panel.
/// Dropping it abandons what is under way. The screen's submit button must outlive it.
class ScoreSender {
public:
    enum class Board { campaign, endless };

    ScoreSender(Board board, overlay::Node& submitButton) : board_(board), submitButton_(submitButton) {}
    ScoreSender(const ScoreSender&) = delete;
    ScoreSender& operator=(const ScoreSender&) = delete;
    ~ScoreSender();

    /// Hides the submit button, which comes back only if the attempt fails.
    void sendScore(const std::string& user, int score);
    void showLeaderboard();

private:
    void startMonitor();
    void onPosted(bool succeeded);
    void fail(std::string_view reason) const;

    Board board_;
    overlay::Node& submitButton_;
    /// A score counts once, whatever the monitor reports before or after it has arrived.
    bool sent_ = false;
    Handle post_;
    Handle monitor_;
    std::shared_ptr<WK_HighscoreBar> highScoreBar_;
};

} // namespace game
