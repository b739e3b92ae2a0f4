/*
 * Reports on the level just played and settles the campaign behind the report. initClip() dresses
 * the presenter, writes headlines and figures from the profile's counters, updates the totals, and
 * then decides whether the campaign is completed or every city destroyed. onBack() reads the flags
 * set there to choose between the ending, the score submission and the world map. The objectives
 * panel is made on first use and destroyed before the screen is left.
 */
#include "game/play/WK_ResultScreenState.h"

#include "game/core/WK_Advertisements.h"
#include "game/core/WK_GameManager.h"
#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_PopUp.h"
#include "game/core/WK_World.h"
#include "game/core/numbers.h"
#include "game/data/WK_Parser.h"
#include "game/play/WK_EndingState.h"
#include "game/play/WK_MinimapMenu.h"
#include "game/play/WK_ObjectiveBar.h"
#include "game/play/WK_VorulentInGameState.h"
#include "game/profile/WK_Status.h"
#include "game/scores/WK_SubmitScoreState.h"
#include "game/worldmap/WK_WorldMapState.h"
#include "platform/overlay/Clip.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr int studioTrack = 2;
constexpr std::string_view hiddenTown = "Weskan Office";

/// The humans who outlived the level, and those who never came out.
int countSurvivors() {
    // A waiting entry adds its total times the members of its squad, so a total of 3 for a squad
    // of 4 adds 12. A name that allSquads does not know adds nothing.
    int survivors = WK_World::enemyCharSisa;
    for (const SquadQuota& waiting : WK_World::squadsArray)
        if (const auto squad = world().allSquads.find(waiting.name))
            survivors += waiting.total * static_cast<int>(squad->chars.size());
    return survivors;
}

std::string_view fateOf(const WK_RegionMapXML& town) {
    return town.destroyed ? "destroyed" : "attacked";
}

std::string humanNews(const WK_RegionMapXML& town, const WK_Status& profile, int survivors) {
    return fmt::format("{} has been {}, {} people have been killed, {} people have been infected, {}", town.name,
                       fateOf(town), profile.counterKills, profile.counterInfected,
                       survivors > 0 ? fmt::format("{} people have survived", survivors) : "there were no survivors");
}

std::string zombieNews(const WK_RegionMapXML& town, const WK_Status& profile, int survivors) {
    return fmt::format(
        "My horde has {} {}, {} brains have been eaten, {}", fateOf(town), town.name, profile.counterKills,
        survivors > 0 ? fmt::format("{} brains escaped", survivors) : "there were no brains left to be eaten");
}

/// A killed reporter comes back as a zombie, and December dresses the living one as Santa.
std::string costumeOfTheDay() {
    const WK_Status& profile = *world().playerStatus;
    if (profile.reporterKilled)
        return StudioState::zombieCostume;
    if (WK_World::isDecember())
        return StudioState::santaCostume;
    return StudioState::randomCostume();
}

void revealHiddenTown() {
    const auto town = world().parser->regionsVector.find(hiddenTown);
    // A town that is missing or already revealed is left alone, so no second popup appears for it.
    if (!town || !town->hidden)
        return;
    town->locked = false;
    town->hidden = 0;
    WK_PopUp::getInstance().append(town->name + " unlocked");
}

/// The level that destroys the last city is not saved, so that the slot keeps a city to play.
void settleCampaign(WK_Status& profile) {
    // A signed count, so that towns - 1 is -1 for an empty table and does not wrap round to a huge
    // number.
    const auto towns = std::ssize(world().parser->regionsVector);
    if (!profile.completedTheGame) {
        // With 20 towns, the 19th completed one reveals the hidden town and the 20th completes the
        // game. The exchange runs only once the count is reached, and it sets the flag as it reads
        // it, so the reveal is not repeated for this profile.
        if (profile.totalCompletedTown >= towns - 1 && !std::exchange(profile.unlockHiddenTown, true))
            revealHiddenTown();
        profile.completedTheGame = profile.totalCompletedTown >= towns;
    }
    if (profile.completedTheGame && profile.totalDestroyedTown2 >= towns)
        profile.destroyAll = true;
    else
        profile.saveGame();
}

} // namespace

void WK_ResultScreenState::initClip() {
    WK_Status& profile = *world().playerStatus;
    // Applies to the objectives panel that this screen may open, which then gets no hint finger
    // when it is initialised.
    WK_ObjectiveBar::forceHideCursor = true;
    ++WK_World::fbOutCounter;
    world().playMenuSound(false, studioTrack);
    buildStudio(*WK_NativeOverlay::layerMenu, costumeOfTheDay());
    showCostumeButtons(profile.reporterKilled || profile.unlockedCostume.size() > 1);
    // A retry is offered only while the city still stands and the profile is past the first
    // tutorial stages.
    clip2->node("tryAgainButton").visible = !world().currentRegionXML->destroyed && profile.firstTutorial > 1;
    showReport();
    // Comes before settleCampaign(), which compares the profile's totals with the number of towns
    // and may save the profile.
    profile.calculateTotal();
    settleCampaign(profile);
    WK_Advertisements::AdmobShow();
}

void WK_ResultScreenState::showReport() const {
    const WK_Status& profile = *world().playerStatus;
    const WK_RegionMapXML& town = *world().currentRegionXML;
    // Counted once, so that the news text and the figure on the board agree.
    const int survivors = countSurvivors();
    const std::string townLine = fmt::format("{} has been {}", town.name, fateOf(town));
    if (profile.reporterKilled)
        showHeadlines("Zombie News", townLine, zombieNews(town, profile, survivors));
    else
        showHeadlines("Breaking News", townLine, humanNews(town, profile, survivors));

    const overlay::Clip& board = clip2->clip("menuCM");
    board.text("kill").setText(toText(profile.counterKills));
    board.text("infected").setText(toText(profile.counterInfected));
    board.text("survive").setText(toText(survivors));
    board.text("gold").setText(toText(profile.collectedGold));
    // WK_MinimapMenu copied its level clock into this field while the level ran.
    board.text("time").setText(WK_MinimapMenu::clockText(profile.elapsedTime));
    clip2->clip("menuCM/towns").gotoAndStop(town.town);
}

void WK_ResultScreenState::initListeners() {
    StudioState::initListeners();
    listeners += clip2->node("objectivesButton").onPress.connect([this](auto&) { onObjectives(); });
    listeners += clip2->node("tryAgainButton").onPress.connect([this](auto&) { onTryAgain(); });
}

void WK_ResultScreenState::destroy() {
    destroyObjectiveBar();
    StudioState::destroy();
}

// The ending needs destroyAll, together with either a continued game or a completed one. A
// completed game that is not being continued goes to the score submission. Everything else returns
// to the map: with completedTheGame set, destroyAll unset and onContinueGame at 1, the player
// plays on there.
void WK_ResultScreenState::onBack() {
    WK_Advertisements::AdmobRefresh();
    destroyObjectiveBar();
    const WK_Status& profile = *world().playerStatus;
    const bool playingOn = profile.onContinueGame != 0;
    if (profile.destroyAll && (playingOn || profile.completedTheGame))
        changeTo<WK_EndingState>();
    else if (profile.completedTheGame && !playingOn)
        changeTo<WK_SubmitScoreState>();
    else
        changeTo<WK_WorldMapState>(world().currentWorldMapXML);
}

void WK_ResultScreenState::onObjectives() {
    world().playClickSound();
    // The panel's onClose() restarts time only in a campaign level or the tutorial, so here it
    // stays at 0 after closing.
    world().timeMultiplier = 0;
    madeOnce(objectiveBar_).showDescription(world().currentRegionXML);
}

void WK_ResultScreenState::onTryAgain() {
    WK_Advertisements::AdmobHide();
    destroyObjectiveBar();
    world().playClickSound();
    world().timeMultiplier = 0;
    // currentRegionXML is not changed on this screen, so the same city is played again.
    changeTo<WK_VorulentInGameState>();
}

// Called from both exits and again from destroy(). The exchange empties the field first, so a
// repeated call finds null and does nothing.
void WK_ResultScreenState::destroyObjectiveBar() {
    if (const auto bar = std::exchange(objectiveBar_, nullptr))
        bar->destroy();
}

} // namespace game
