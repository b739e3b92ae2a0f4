/*
 * Supplies the life cycle that screens share and a fixed name for each kind. `init` builds the
 * clip before the listeners, so they can attach to it, and `destroy` takes both down in reverse.
 * Screens fill in the hooks instead of repeating that order.
 */
#include "game/core/WK_GameState.h"

#include "game/core/WK_NativeOverlay.h"
#include "platform/overlay/Clip.h"

namespace game {

std::string_view WK_GameState::className() const {
    switch (kind_) {
    case StateKind::intro:
        return "WK_CrestwoldIntro";
    case StateKind::mainMenu:
        return "WK_MainMenuState";
    case StateKind::profile:
        return "WK_ProfileState";
    case StateKind::credits:
        return "WK_CreditMenuState";
    case StateKind::chooseName:
        return "WK_ChooseNameState";
    case StateKind::modeChooser:
        return "WK_GameMenuChooser";
    case StateKind::worldMap:
        return "WK_WorldMapState";
    case StateKind::trivia:
        return "WK_TriviaState";
    case StateKind::tutorial:
        return "WK_TutorialState";
    case StateKind::campaign:
        return "WK_VorulentInGameState";
    case StateKind::result:
        return "WK_ResultScreenState";
    case StateKind::ending:
        return "WK_EndingState";
    case StateKind::endless:
        return "WK_InGameEndlessState";
    case StateKind::endlessUpgrade:
        return "WK_UpgradeEndlessState";
    case StateKind::endlessLose:
        return "WK_EndlessModeLoseState";
    case StateKind::submitScore:
        return "WK_SubmitScoreState";
    case StateKind::afterSubmitScore:
        return "WK_AfterSubmitScoreState";
    // Leaves the switch for the general name below. With no `default` label, a compiler can warn
    // about a kind that has no case.
    case StateKind::none:
        break;
    }
    return "WK_GameState";
}

void WK_GameState::init() {
    initClip();
    initListeners();
}

void WK_GameState::destroy() {
    destroyListeners();
    destroyClip();
}

// Overwrites `clip2` without taking an earlier clip off its layer, so a second call needs
// `destroyClip` first.
void WK_GameState::showScreen(std::string_view className, overlay::Clip& layer) {
    clip2 = overlay::Clip::create(className);
    WK_NativeOverlay::fitDesignSpace(*clip2);
    layer.addChild(clip2);
}

void WK_GameState::destroyClip() {
    // A screen that made no clip can still be destroyed.
    if (clip2)
        clip2->removeFromParent();
}

} // namespace game
