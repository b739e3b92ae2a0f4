/*
 * Shows the screen after a lost endless wave and carries out the player's choice. On entry it
 * notes the wave, which then sets the message, the retry price and the score to post. A retry is
 * paid for and saved before the state changes, and leads straight back into the wave or, from wave
 * 10 on, through the upgrade shop. Quitting hands the wave to the endless game state's `giveUp`.
 */
#include "game/endless/WK_EndlessModeLoseState.h"

#include "game/achievements/WK_AchievementMenuBar.h"
#include "game/core/WK_GameManager.h"
#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_Warning.h"
#include "game/core/WK_World.h"
#include "game/core/numbers.h"
#include "game/endless/WK_UpgradeEndlessState.h"
#include "game/menus/WK_MainMenuState.h"
#include "game/play/WK_InGameEndlessState.h"
#include "game/profile/WK_Status.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr int retryCostFactor = 50;
constexpr int wavesPerRetryPoint = 10;

} // namespace

void WK_EndlessModeLoseState::onChangeAccepted() {
    // Kept apart from the global level, which `retry` may lower.
    lostWave_ = WK_World::endlessLevel;
    WK_World::currentInGame = *this;
    world().playLoseSound();
}

void WK_EndlessModeLoseState::update(int /*elapsedTime*/) {
    showGold();
}

void WK_EndlessModeLoseState::destroy() {
    if (achievementBar_)
        achievementBar_->destroy();
    // The sender was given a button of this screen, so it goes before the base class's clean-up.
    sender_.reset();
    WK_GameState::destroy();
}

void WK_EndlessModeLoseState::initClip() {
    showScreen("ScreenGameOver", *WK_NativeOverlay::layerFrontMenu);
    clip2->text("message1")
        .setText(fmt::format("Human has killed all zombies on wave {}.\nWanna try again?\n(Cost : {})", lostWave_,
                             retryCost()));
    showGold();
}

void WK_EndlessModeLoseState::initListeners() {
    overlay::Node& submitButton = clip2->node("submitButton");
    // Must exist before the listeners below are connected, as they use it without a test.
    sender_.emplace(ScoreSender::Board::endless, submitButton);
    // The lost wave does not count: losing on wave 8 posts 7.
    listeners +=
        submitButton.onPress.connect([this](auto&) { sender_->sendScore(world().playerStatus->name, lostWave_ - 1); });
    listeners += clip2->node("scoreButton").onPress.connect([this](auto&) { sender_->showLeaderboard(); });
    listeners += clip2->node("achieveButton").onPress.connect([this](auto&) { showAchievements(); });
    listeners += clip2->node("retry").onPress.connect([this](auto&) { retry(); });
    listeners += clip2->node("quit").onPress.connect([this](auto&) { quit(); });
}

void WK_EndlessModeLoseState::showGold() const {
    clip2->text("currentShield/orbs").setText(std::to_string(toInt(world().playerStatus->gold)));
}

int WK_EndlessModeLoseState::retryCost() const {
    // The price grows with the square of the wave: 450 gold on wave 3, 5000 on wave 10.
    return lostWave_ * lostWave_ * retryCostFactor;
}

void WK_EndlessModeLoseState::retry() const {
    WK_Status& status = *world().playerStatus;
    // Compares the same whole number that `showGold` displays, so any fraction of a coin is
    // ignored.
    if (toInt(status.gold) < retryCost()) {
        WK_Warning::show("Not Enough Gold");
        return;
    }
    status.gold -= retryCost();
    status.saveGameGold(toInt(status.gold), lostWave_);

    // Waves 1 to 9 give no points, so the shop is skipped and the level stays as it is. Wave 25
    // gives 2 points to spend there, and the level is set to 24 first.
    const int point = lostWave_ / wavesPerRetryPoint;
    if (point == 0) {
        changeTo<WK_InGameEndlessState>();
        return;
    }
    // The shop leads on to the wave after the current one.
    WK_World::endlessLevel = lostWave_ - 1;
    changeTo<WK_UpgradeEndlessState>(point);
}

void WK_EndlessModeLoseState::quit() const {
    WK_InGameEndlessState::giveUp(lostWave_);
}

void WK_EndlessModeLoseState::showAchievements() {
    world().playClickSound();
    // The bar is made at the first press and used again later; `destroy` allows for it never
    // having been made.
    madeOnce(achievementBar_).show();
}

} // namespace game
