/*
 * Sets up the screen that follows a submitted score, with its frame and texts chosen by the
 * profile's destroyAll flag. The harder mode starts at once through newGamePlus, while playing on
 * asks first and then runs continueGame. Both buttons are connected whichever frame is shown.
 */
#include "game/scores/WK_AfterSubmitScoreState.h"

#include "game/core/WK_GameManager.h"
#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_Warning.h"
#include "game/core/WK_World.h"
#include "game/profile/WK_Status.h"
#include "game/worldmap/WK_WorldMapState.h"
#include "platform/overlay/Clip.h"

namespace game {
namespace {

// The flag is raised before saveGame so that the profile is saved with it set, and the change to
// the world map comes last.
void continueGame() {
    world().playerStatus->onContinueGame = 1;
    world().playerStatus->saveGame();
    changeTo<WK_WorldMapState>(nullptr, /*closeLabForce=*/true);
}

} // namespace

void WK_AfterSubmitScoreState::initClip() {
    showScreen("ScreenAfterSubmitScore", *WK_NativeOverlay::layerMenu);
    world().playMenuSound(false, 1);
    const bool destroyAll = world().playerStatus->destroyAll;
    clip2->gotoAndStop(destroyAll ? "destroyed" : "choice");
    clip2->text("screenTitle").setText(destroyAll ? "CONGRATULATIONS!!" : "WARNING!!");
    clip2->text("message").setText(destroyAll ? "You have destroyed all cities!"
                                              : "You can choose either start Harder Mode or to continue the game");
}

void WK_AfterSubmitScoreState::initListeners() {
    listeners += clip2->node("newGamePlusButton").onClick.connect([](auto&) { WK_WorldMapState::newGamePlus(); });
    listeners += clip2->node("continueGameButton").onClick.connect([](auto&) {
        WK_Warning::showCommand(
            "If you choose to continue the game, you have to destroy all the remaining cities\nContinue?",
            continueGame);
    });
}

} // namespace game
