/*
 * Turns the campaign's counters into a score while the screen is being built, then shows it.
 * `days_` and `score_` are worked out once in `initClip`, before the labels that print them, and
 * the submit and share handlers later reuse them, so the player sends and boasts with the numbers
 * on the screen.
 */
#include "game/scores/WK_SubmitScoreState.h"

#include "game/core/WK_GameManager.h"
#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_World.h"
#include "game/core/numbers.h"
#include "game/profile/WK_Status.h"
#include "game/scores/WK_AfterSubmitScoreState.h"
#include "game/scores/WK_SharePost.h"
#include "platform/overlay/Clip.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr int maxDays = 999;
constexpr double pointsPerDayLeft = 200;
constexpr double pointsPerChallenge = 100;
constexpr double pointsPerCompletedTown = 150;
constexpr double pointsPerDestroyedTown = 400;
constexpr double pointsPerAchievement = 700;
constexpr double bonusPerHarderGame = 0.5;

} // namespace

void WK_SubmitScoreState::destroy() {
    WK_GameState::destroy();
    // The sender was given a button of this screen, so it goes with the screen. The share panel
    // exists only once a share button has been pressed, hence the test.
    sender_.reset();
    if (sharePostBar_)
        sharePostBar_->destroy();
}

void WK_SubmitScoreState::initClip() {
    showScreen("ScreenSubmitScore", *WK_NativeOverlay::layerMenu);
    world().playMenuSound(false, 1);
    calculateScore();
    clip2->text("screenTitle").setText("CONGRATULATIONS!!");
    clip2->text("message").setText("You've Dominated The World in");
    clip2->text("days").setText(fmt::format("{} days", days_));
    clip2->text("totalScore").setText(std::to_string(score_));
}

void WK_SubmitScoreState::initListeners() {
    overlay::Node& submitButton = clip2->node("submitButton");
    // Made before the click is connected, because the handler dereferences it.
    sender_.emplace(ScoreSender::Board::campaign, submitButton);
    listeners +=
        submitButton.onClick.connect([this](auto&) { sender_->sendScore(world().playerStatus->name, score_); });
    listeners += clip2->node("backButton").onPress.connect([](auto&) { changeTo<WK_AfterSubmitScoreState>(); });
    for (const char* button : {"fb", "twitter"})
        listeners += clip2->node(button).onClick.connect([this](auto&) { share(); });
}

void WK_SubmitScoreState::calculateScore() {
    WK_Status& status = *world().playerStatus;
    // The cap keeps the points for days left from going negative. A counter of 41 gives 40 days
    // and 959 * 200 = 191800 points; from 1000 upwards it gives 999 days and no points.
    days_ = std::min(status.days - 1, maxDays);
    const double sum = (maxDays - days_) * pointsPerDayLeft + status.totalChallengeAchieved * pointsPerChallenge +
                       status.totalCompletedTown * pointsPerCompletedTown +
                       status.totalDestroyedTown2 * pointsPerDestroyedTown +
                       status.totalGetAchievements * pointsPerAchievement + toInt(status.gold);
    // Each finished game adds half of the sum: 10000 points with two finished games make 20000,
    // and with none they stay 10000.
    score_ = toInt(sum + sum * bonusPerHarderGame * status.totalFinishedTheGame);
    // Replaces the stored total and is no part of the sum, so working it out again does not pile
    // up.
    status.totalScore = score_;
}

void WK_SubmitScoreState::share() {
    madeOnce(sharePostBar_)
        .initText(
            fmt::format("I've Dominated The World in {} days, my score is {}. Can you beat my score?", days_, score_));
    sharePostBar_->show();
}

} // namespace game
