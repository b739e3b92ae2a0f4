/*
 * Shows the credits screen on the menu layer and wires its controls: two logos are linked to web
 * pages, and the back button changes to the main menu state.
 */
#include "game/menus/WK_CreditMenuState.h"

#include "game/core/WK_GameManager.h"
#include "game/core/WK_NativeOverlay.h"
#include "game/core/webPages.h"
#include "game/menus/WK_MainMenuState.h"
#include "platform/overlay/Clip.h"

namespace game {

void WK_CreditMenuState::initClip() {
    showScreen("ScreenCreditMenu", *WK_NativeOverlay::layerMenu);
}

void WK_CreditMenuState::initListeners() {
    listeners += webPages::makerSite.linkFrom(clip2->node("menuCM/weskanLogo"));
    listeners += webPages::publisherSite.linkFrom(clip2->node("menuCM/crestwoldLogo"));
    listeners += clip2->node("backButton").onPress.connect([](auto&) { changeTo<WK_MainMenuState>(); });
}

} // namespace game
