/*
 * Runs one wave of endless mode on top of InvasionState. The wave number lives in the static
 * WK_World::endlessLevel, which sets the difficulty, the region that is drawn and the text before
 * the start. Leaving a level saves gold and wave first, whether the wave was cleared or lost, and
 * only then changes state.
 */
#include "game/play/WK_InGameEndlessState.h"

#include "game/achievements/WK_AchievementHandler.h"
#include "game/core/WK_Advertisements.h"
#include "game/core/WK_GameManager.h"
#include "game/core/WK_World.h"
#include "game/data/WK_Parser.h"
#include "game/endless/WK_EndlessModeLoseState.h"
#include "game/endless/WK_UpgradeEndlessState.h"
#include "game/menus/WK_MainMenuState.h"
#include "game/play/endlessWave.h"
#include "game/profile/WK_Status.h"

namespace game {
namespace {

constexpr double bottomStrip = 60;

} // namespace

WK_InGameEndlessState::WK_InGameEndlessState() : InvasionState(StateKind::endless, bottomStrip) {}

// The wave comes in as an argument, so the saved record does not depend on endlessLevel, which
// goes back to 1 here.
void WK_InGameEndlessState::giveUp(int wave) {
    WK_Status& profile = *world().playerStatus;
    profile.saveGameGold(profile.gold, wave);
    WK_World::endlessLevel = 1;
    profile.resetEndless();
    changeTo<WK_MainMenuState>();
}

void WK_InGameEndlessState::onChangeAccepted() {
    InvasionState::onChangeAccepted();
    // WK_MinimapMenu reads this to choose its endless layout, without the objective button.
    WK_World::currentInGame = *this;
}

void WK_InGameEndlessState::init() {
    InvasionState::init();
    WK_Advertisements::showInterstitialIfDue();
    endlessWave::calculateEndlessDifficulty(WK_World::endlessLevel);
}

void WK_InGameEndlessState::destroy() {
    InvasionState::destroy();
    // This is a static of WK_World, so it would carry over into later levels if it were not
    // cleared.
    WK_World::endlessMultiplierDifficulty = 0;
}

std::string WK_InGameEndlessState::prepareLevel() {
    world().calculatePassive();
    world().currentRegionXML = world().parser->regionsVector.find(endlessWave::drawRegion(WK_World::endlessLevel));
    return world().currentRegionXML->levelName;
}

std::string WK_InGameEndlessState::blindText() const {
    return "\nWAVE : " + std::to_string(WK_World::endlessLevel);
}

void WK_InGameEndlessState::leaveLevel() {
    WK_Status& profile = *world().playerStatus;
    profile.saveGameGold(profile.gold, WK_World::endlessLevel);
    if (isCleared()) {
        changeTo<WK_UpgradeEndlessState>();
        WK_AchievementHandler::getInstance().checkEndOfLevelAchievement();
    } else {
        changeTo<WK_EndlessModeLoseState>();
    }
}

} // namespace game
