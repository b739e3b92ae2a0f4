/*
 * Fades a clip in, holds it and fades it out, then changes to the main menu. The frame listener
 * set up in initListeners drives fade, which steps phase_ forward and never back.
 */
#include "game/menus/WK_CrestwoldIntro.h"

#include "game/core/WK_GameManager.h"
#include "game/core/WK_NativeOverlay.h"
#include "game/menus/WK_MainMenuState.h"
#include "platform/overlay/Clip.h"
#include "platform/runtime/runtime.h"

#include <algorithm>

namespace game {
namespace {

// Counted in frames, not in time: at 0.05 a frame, each fade takes about 20 frames.
constexpr double fadePerFrame = 0.05;
constexpr int holdTime = 1000;

} // namespace

void WK_CrestwoldIntro::initClip() {
    // Beneath the dialogs, since the back key may ask its question already.
    showScreen("CWIntroClipOnly", *WK_NativeOverlay::layerFrontMenu);
    clip2->alpha = 0;
}

void WK_CrestwoldIntro::initListeners() {
    listeners += runtime::onFrame().connect([this] { fade(); });
}

void WK_CrestwoldIntro::fade() {
    if (phase_ == Phase::fadingIn) {
        clip2->alpha = std::min(clip2->alpha + fadePerFrame, 1.0);
        if (clip2->alpha >= 1) {
            phase_ = Phase::holding;
            oldTime_ = runtime::milliseconds();
        }
    }
    if (phase_ == Phase::holding && runtime::milliseconds() - oldTime_ > holdTime)
        phase_ = Phase::fadingOut;
    if (phase_ == Phase::fadingOut) {
        clip2->alpha = std::max(clip2->alpha - fadePerFrame, 0.0);
        if (clip2->alpha <= 0) {
            // Without its listener, fade cannot run on a later frame and ask for the change twice.
            listeners.clear();
            changeTo<WK_MainMenuState>();
        }
    }
}

} // namespace game
