/*
 * Shows the score panel with a notice and closes it again by a timer or the close button. Both
 * ways lead to close(), which lets the world map hide the panel when there is one.
 */
#include "game/scores/WK_HighscoreBar.h"

#include "game/core/WK_WaitWarning.h"
#include "game/core/WK_World.h"
#include "game/worldmap/WK_WorldMapState.h"
#include "platform/overlay/Clip.h"
#include "platform/runtime/runtime.h"

namespace game {
namespace {

constexpr int timeShown = 2000;

} // namespace

void WK_HighscoreBar::show() {
    DropPanel::show();
    WK_WaitWarning::show("Scoreboard no longer active.");
    timeOuts_ += runtime::timeOut(timeShown, [this] { close(); });
}

void WK_HighscoreBar::initClip() {
    hangClip("ScreenHiscore");
    clip2->grid("dataGrid").setColumns({"Rank", "Name", "Points", "Date"});
}

void WK_HighscoreBar::initListeners() {
    listeners += clip2->node("closeBut").onPress.connect([this](auto&) {
        world().playClickSound();
        close();
    });
    listeners += onHidden.connect(WK_WorldMapState::restoreMenu);
}

// The pending timer calls close() on this panel, so it must go along with the listeners.
void WK_HighscoreBar::destroyListeners() {
    DropPanel::destroyListeners();
    timeOuts_.clear();
}

void WK_HighscoreBar::close() {
    if (const auto worldMap = WK_WorldMapState::current()) {
        // Cleared first, so that the timer cannot close the panel a second time after the button
        // did.
        timeOuts_.clear();
        worldMap->hideHighscore();
    } else {
        hide();
    }
}

} // namespace game
