/*
 * Shows the graveyard backdrop and a save-slot panel with it; the panel is made after the base
 * init and destroyed after the base destroy.
 */
#include "game/menus/WK_ProfileState.h"

#include "game/core/WK_NativeOverlay.h"
#include "game/menus/WK_ProfileBar.h"

namespace game {

void WK_ProfileState::init() {
    WK_GameState::init();
    profileBar = std::make_shared<WK_ProfileBar>();
    profileBar->init();
    profileBar->show();
}

void WK_ProfileState::destroy() {
    WK_GameState::destroy();
    profileBar->destroy();
}

void WK_ProfileState::initClip() {
    showScreen("Graveyard", *WK_NativeOverlay::layerMenu);
}

} // namespace game
