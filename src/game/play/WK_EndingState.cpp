/*
 * Shows the ending screen with its own sound, and goes on to the score submission when the player
 * continues.
 */
#include "game/play/WK_EndingState.h"

#include "game/core/WK_GameManager.h"
#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_World.h"
#include "game/scores/WK_SubmitScoreState.h"
#include "platform/overlay/Clip.h"

namespace game {

void WK_EndingState::initClip() {
    showScreen("ScreenEnding", *WK_NativeOverlay::layerFrontMenu);
    world().stopSound();
    world().playEndingSound();
}

void WK_EndingState::initListeners() {
    listeners += clip2->node("continueButton").onClick.connect([](auto&) { changeTo<WK_SubmitScoreState>(); });
}

// Stops the ending sound, which would otherwise play on over the next state.
void WK_EndingState::destroy() {
    world().stopSound();
    WK_GameState::destroy();
}

} // namespace game
