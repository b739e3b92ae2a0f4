/*
 * Adds the player's side to a level: the bar and HUD come with `initClip`, the objective blind and
 * the sound with `startPlay`. The bar gets its mouse listeners only when the blind is clicked
 * away, and the subclass is told after that. Blind and hints sit in overlay layers outside the
 * level, so `destroy` takes them off itself before the level goes.
 */
#include "game/play/PlayState.h"

#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_World.h"
#include "game/level/WK_GameLevel.h"
#include "game/play/WK_MinimapMenu.h"
#include "platform/overlay/Clip.h"
#include "platform/tween/tween.h"

namespace game {

void PlayState::onChangeAccepted() {
    tween::killAll();
}

void PlayState::initClip() {
    menuBar = std::make_shared<WK_VorulentInGameBar>();
    menuBar->init();
    world().gameLevel->addHud();
    // The bar must be initialised and the HUD added before this, since the HUD is shifted by the
    // bar's own offset to line up with it.
    const WK_MinimapMenu& hud = *world().gameLevel->minimap;
    hud.statusClip->x += menuBar->clip2->x;
    hud.clipTLMenu->x += menuBar->clip2->x;
}

void PlayState::startPlay() {
    addObjectiveWarning();
    world().playSoundBefore();
    world().playAmbientSound();
}

void PlayState::updatePlay(int elapsedTime) {
    world().gameLevel->update(elapsedTime);
    menuBar->update(elapsedTime);
}

void PlayState::destroy() {
    onBlindClick_.cancel();
    // There is no blind if the screen closes before its first frame.
    if (blind_)
        blind_->removeFromParent();
    for (const auto& hint : hints_)
        hint->removeFromParent();
    menuBar->destroy();
    LevelState::destroy();
}

bool PlayState::playerHasForces() {
    return !world().unitListPlayer.empty() || !world().bulletListPlayer.empty();
}

void PlayState::addObjectiveWarning() {
    blind_ = overlay::Clip::create("BlindWarning");
    WK_NativeOverlay::fitDesignSpace(*blind_);
    overlay::Node& background = blind_->node("background");
    // The background undoes the blind's offset to reach the screen's corner: with the blind at x
    // 40 and a scale of 2 it goes to -20.
    background.moveTo({-blind_->x / WK_World::stageScale, -blind_->y / WK_World::stageScale});
    background.setWidth(WK_World::stageScreenWidth / WK_World::stageScale);
    background.setHeight(WK_World::stageScreenHeight / WK_World::stageScale);
    blind_->text("objective").setText(blindText());
    blind_->node("endlessTitle").visible = WK_World::currentInGame.is(StateKind::endless);
    WK_NativeOverlay::layerFrontMenu->addChild(blind_);
    // A click rather than any release: the press that closes a dialog over the blind is lifted on the blind.
    onBlindClick_ = blind_->onClick.connect([this](auto&) { blindClicked(); });
}

void PlayState::blindClicked() {
    // Cancelled first, so that the blind is dismissed once.
    onBlindClick_.cancel();
    blind_->removeFromParent();
    menuBar->initMouseListeners();
    onBlindDismissed();
}

std::shared_ptr<overlay::Clip> PlayState::addHint(std::string_view className) {
    auto hint = hints_.emplace_back(overlay::Clip::create(className));
    hint->setScale(WK_World::stageScale);
    hint->visible = false;
    WK_NativeOverlay::layerMouse->addChildAt(hint, 0);
    return hint;
}

// With a scale of 2 and the bar at x 40, `mapCentre` lands at 228 * 2 + 40 = 496 across and 320
// down.
void PlayState::showHint(overlay::Clip& hint, Point designPoint) const {
    hint.moveTo({designPoint.x * WK_World::stageScale + menuBar->clip2->x, designPoint.y * WK_World::stageScale});
    hint.visible = true;
}

} // namespace game
