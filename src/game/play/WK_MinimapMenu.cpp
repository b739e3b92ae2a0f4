/*
 * Drives the HUD of a level through two clips, one with the figures and the camera button, the
 * other with the speed, pause and panel buttons. The speed and pause buttons change the time and
 * pause state of the world, and update() reads that state back to choose which buttons show. The
 * level clock advances here and is copied to the profile, where the result screen reads it after
 * the level.
 */
#include "game/play/WK_MinimapMenu.h"

#include "game/core/WK_GameManager.h"
#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_Warning.h"
#include "game/core/WK_World.h"
#include "game/core/numbers.h"
#include "game/effects/WK_Coin.h"
#include "game/menus/WK_OptionBar.h"
#include "game/play/WK_ObjectiveBar.h"
#include "game/profile/WK_Status.h"
#include "game/scores/WK_ScreenCaptureBar.h"
#include "platform/overlay/Clip.h"
#include "platform/overlay/capture.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr int normalSpeed = 1;
constexpr int doubleSpeed = 2;
constexpr int bonusGoldTime = 2000;

std::shared_ptr<overlay::Clip> addClip(std::string_view className) {
    auto clip = overlay::Clip::create(className);
    clip->setScale(WK_World::stageScale);
    WK_NativeOverlay::layerMenu->addChild(clip);
    return clip;
}

/// The next level starts at this speed too.
void runAt(int speed) {
    world().timeMultiplier = WK_World::lastSpeed = speed;
    world().resumeGame();
}

// Leaves lastSpeed alone, so the speed from before the stop is still known. The touch guard is
// restarted too, and while it runs the tutorial ignores taps on the map.
void stopTime() {
    world().timeMultiplier = 0;
    WK_World::delayTouchCounter = WK_World::touchGuard;
}

} // namespace

// Minutes do not wrap into hours: 3,725,000 ms gives 62 minutes and 3725 % 60 = 5 seconds, so
// "62:05". Fractions of a second are cut off.
std::string WK_MinimapMenu::clockText(int milliseconds) {
    return fmt::format("{:02}:{:02}", milliseconds / 60000, milliseconds / 1000 % 60);
}

// The point goes from the root layer to global coordinates and from there into the panel's own, so
// the panel's position and scale need no separate handling.
bool WK_MinimapMenu::isOnStatus(Point point) const {
    const overlay::Node& status = statusClip->node("status");
    return status.localBounds().contains(status.globalToLocal(WK_NativeOverlay::layerRoot->localToGlobal(point)));
}

void WK_MinimapMenu::initClip() {
    statusClip = addClip("ScreenTRMenu");
    clipTLMenu = addClip("ScreenTLMenu");
    statusClip->takesPresses = false;
    if (WK_World::currentInGame.is(StateKind::endless)) {
        overlay::Node& objective = clipTLMenu->node("objective");
        objective.visible = false;
        // The camera button moves over by the width of the button that endless mode hides.
        statusClip->node("camera").x += objective.width();
    }
    updateTexts();
}

void WK_MinimapMenu::initListeners() {
    // Wraps each handler so that the click sound comes first, and keeps the connection in
    // listeners with the others.
    const auto listen = [this](std::string_view button, std::function<void()> handler) {
        listeners += clipTLMenu->node(button).onPress.connect([handler = std::move(handler)](auto&) {
            world().playClickSound();
            handler();
        });
    };
    listen("pause", [this] { onPauseButtonClicked(); });
    listen("resume", [] { runAt(normalSpeed); });
    listen("fastForward", onFastForwardButtonClicked);
    listen("normalSpeed", onNormalSpeedButtonClicked);
    listen("option", [this] { onOptionButtonClicked(); });
    listen("objective", [this] { onObjectiveButtonClicked(); });
    listeners += statusClip->node("camera").onPress.connect([this](auto&) { onTakeScreenShot(); });
    // A new coin replaces the amount on show and restarts its time; amounts are not added up.
    listeners += WK_Coin::onArrival().connect([this](int gold) {
        bonusGoldValue_ = gold;
        bonusGoldCounter_ = 0;
    });
}

void WK_MinimapMenu::destroyClip() {
    statusClip->removeFromParent();
    clipTLMenu->removeFromParent();
    // The pointers are moved out before any panel is destroyed, so the fields are already empty
    // during those calls. A panel that was never opened is null and is skipped.
    const std::shared_ptr<WK_MenuBar> panels[] = {std::move(optionBar_), std::move(objectiveBar_),
                                                  std::move(screenCaptureBar_)};
    for (const auto& panel : panels)
        if (panel)
            panel->destroy();
}

void WK_MinimapMenu::update(int frameTime) {
    // The clock stands until startTimer is set. The profile's elapsedTime is overwritten with this
    // level's clock, while totalPlayTime grows by each frame.
    if (world().startTimer) {
        elapsedTime += frameTime;
        world().playerStatus->elapsedTime = elapsedTime;
        world().playerStatus->totalPlayTime += frameTime;
    }
    updateTexts();
    updateBonusGold(frameTime);
    updateButtons();
}

void WK_MinimapMenu::updateTexts() const {
    const WK_Status& profile = *world().playerStatus;
    clipTLMenu->text("acceleration").setText(toText(world().timeMultiplier) + "X");
    statusClip->text("gold").setText(toText(profile.gold));
    statusClip->text("time").setText(clockText(elapsedTime));
    statusClip->text("population").setText(fmt::format("{}/{}", profile.counterKills, WK_World::totalEnemies));
    statusClip->text("days").setText(std::to_string(profile.days));
}

void WK_MinimapMenu::updateBonusGold(int frameTime) {
    if (bonusGoldValue_ > 0)
        bonusGoldCounter_ += frameTime;
    // With frames of 500 ms the counter reaches 2000 on the fourth, which clears both fields and
    // so empties the text.
    if (bonusGoldCounter_ >= bonusGoldTime)
        bonusGoldValue_ = bonusGoldCounter_ = 0;
    statusClip->text("bonusGold").setText(bonusGoldValue_ > 0 ? "+" + std::to_string(bonusGoldValue_) : "");
}

/// While time stands still, the speed button stays the one of the speed before.
void WK_MinimapMenu::updateButtons() const {
    const double speed = world().timeMultiplier;
    if (speed > 0) {
        clipTLMenu->node("normalSpeed").visible = speed >= doubleSpeed;
        clipTLMenu->node("fastForward").visible = speed < doubleSpeed;
    }
    // Time can stand still in two ways: a panel sets the multiplier to 0 without pausing, while
    // the pause button does both. The resume button has to show for either.
    const bool still = speed == 0 || world().gamePaused;
    clipTLMenu->node("resume").visible = still;
    clipTLMenu->node("pause").visible = !still;
}

void WK_MinimapMenu::onPauseButtonClicked() const {
    stopTime();
    world().pauseGame();
    // No frame runs while the game is paused.
    updateTexts();
    updateButtons();
}

void WK_MinimapMenu::onFastForwardButtonClicked() {
    WK_Warning::hide();
    // From speed 1 this gives 2, and 2 stays 2. While time stands still the multiplier is 0, so
    // the button starts the game again at 1.
    runAt(std::min(toInt(world().timeMultiplier) + 1, doubleSpeed));
}

void WK_MinimapMenu::onNormalSpeedButtonClicked() {
    WK_Warning::hide();
    runAt(normalSpeed);
}

void WK_MinimapMenu::onOptionButtonClicked() {
    stopTime();
    madeOnce(optionBar_, *WK_GameManager::getInstance().currentState).show();
}

void WK_MinimapMenu::onObjectiveButtonClicked() {
    stopTime();
    madeOnce(objectiveBar_).showDescription(world().currentRegionXML);
}

void WK_MinimapMenu::onTakeScreenShot() {
    WK_ScreenCaptureBar& panel = madeOnce(screenCaptureBar_);
    panel.addBitmap(overlay::captureOverBattlefield(*WK_NativeOverlay::layerChat));
    panel.show();
}

} // namespace game
