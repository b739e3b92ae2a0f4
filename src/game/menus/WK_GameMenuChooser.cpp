/*
 * Lets the player pick between the world map and the endless mode, and shows the best endless wave
 * so far. Both choices call for an advert before they change state; they differ in where it is
 * placed, and only the endless one resets its progress first.
 */
#include "game/menus/WK_GameMenuChooser.h"

#include "game/core/WK_Advertisements.h"
#include "game/core/WK_GameManager.h"
#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_World.h"
#include "game/core/webPages.h"
#include "game/menus/WK_ProfileState.h"
#include "game/play/WK_InGameEndlessState.h"
#include "game/profile/WK_Status.h"
#include "game/worldmap/WK_WorldMapState.h"
#include "platform/overlay/Clip.h"

namespace game {
namespace {

void showAdvert(bool centred) {
    WK_Advertisements::admobOnCenter = centred;
    WK_Advertisements::AdmobShow(true, true);
}

} // namespace

void WK_GameMenuChooser::initClip() {
    showScreen("ScreenGameModeChooser", *WK_NativeOverlay::layerFrontMenu);
    const int bestWave = world().playerStatus->bestEndlessWave;
    overlay::TextField& record = clip2->text("endlessMode/desc");
    record.setText("BEST WAVE : " + std::to_string(bestWave));
    // A best wave of 0 means that there is no record yet, so the line is hidden rather than
    // reading "BEST WAVE : 0".
    record.visible = bestWave > 0;
}

void WK_GameMenuChooser::initListeners() {
    listeners += clip2->node("storyMode").onPress.connect([](auto&) {
        showAdvert(true);
        changeTo<WK_WorldMapState>();
    });
    listeners += clip2->node("endlessMode").onPress.connect([](auto&) {
        showAdvert(false);
        world().playerStatus->resetEndless();
        changeTo<WK_InGameEndlessState>();
    });
    listeners += webPages::makerSite.linkFrom(clip2->node("maker/logo"));
    listeners += clip2->node("backButton").onPress.connect([](auto&) { changeTo<WK_ProfileState>(); });
}

} // namespace game
