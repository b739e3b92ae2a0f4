/*
 * Plays one campaign city on top of InvasionState, adding the kill objective, the reward for
 * destroying the town, the profile's town totals and a hint finger. Reaching the kill count
 * unlocks through the parser; once the level is cleared, the challenges decide whether the town
 * also counts as destroyed and pays gold. That second check runs from both onLevelFinished and
 * leaveLevel, so its reward has to be guarded against a repeat. The finger is driven by the
 * command bar's onAction signal.
 */
#include "game/play/WK_VorulentInGameState.h"

#include "game/achievements/WK_AchievementHandler.h"
#include "game/core/WK_GameManager.h"
#include "game/core/WK_PopUp.h"
#include "game/core/WK_World.h"
#include "game/data/WK_Parser.h"
#include "game/play/WK_ResultScreenState.h"
#include "game/profile/WK_Status.h"
#include "platform/overlay/Clip.h"

namespace game {
namespace {

using Action = WK_VorulentInGameBar::Action;

constexpr double bottomStrip = 86;
/// The hint finger shows until the kill objective has been met this often.
constexpr int hintedLevels = 2;
constexpr int challengesToDestroy = 4;

/// Challenges met in earlier attempts count too.
bool checkAllChallengesCompleted(const WK_RegionMapXML& region) {
    // Four or more met challenges are enough: with five on the region, four achieved give true and
    // three give false.
    return std::ranges::count_if(region.achievements, &Challenge::achieved) >= challengesToDestroy;
}

void checkAllFinishedLevel() {
    WK_Status& profile = *world().playerStatus;
    // Both totals are rebuilt from zero, so calling this again changes nothing. A region marked
    // destroyed but not completed adds to neither; three completed regions, one of them destroyed,
    // give 3 and 1.
    profile.totalCompletedTown = profile.totalDestroyedTown2 = 0;
    for (const auto& region : world().parser->regionsVector) {
        profile.totalCompletedTown += region->completed ? 1 : 0;
        profile.totalDestroyedTown2 += region->completed && region->destroyed ? 1 : 0;
    }
}

} // namespace

WK_VorulentInGameState::WK_VorulentInGameState() : InvasionState(StateKind::campaign, bottomStrip) {}

std::shared_ptr<overlay::Clip> WK_VorulentInGameState::hintFinger() {
    // In any other kind of level there is no city here, so callers must expect null.
    const auto city = WK_World::currentInGame.as<WK_VorulentInGameState>();
    return city ? city->cursorTouch : nullptr;
}

std::string WK_VorulentInGameState::prepareLevel() {
    world().calculatePassive();
    return world().currentRegionXML->levelName;
}

std::string WK_VorulentInGameState::blindText() const {
    return "OBJECTIVE : \nKILL " + std::to_string(WK_World::killObjective);
}

void WK_VorulentInGameState::startPlay() {
    InvasionState::startPlay();
    if (world().playerStatus->firstTutorial < hintedLevels)
        initCursor();
}

void WK_VorulentInGameState::initCursor() {
    cursorTouch = addHint("CursorTouch");
    // The bar arms its first support during its own init without emitting an action, so the
    // opening hint is set by hand.
    showCursor(Action::supportArmed);
    listeners += menuBar->onAction.connect([this](Action action) { showCursor(action); });
}

/// The finger points at the map while something is ready to be used there, and else at what to pick next.
void WK_VorulentInGameState::showCursor(Action action) const {
    const bool aiming =
        action == Action::squadSelected || action == Action::supportArmed || action == Action::supportRefused;
    const auto& supports = world().playerSpell;
    const auto& squads = world().playerSquad;
    cursorTouch->text("txt").setText(aiming ? "TAP ANYWHERE" : "");
    // Supports come before squads: a first support with charges left wins, then a first squad not
    // yet summoned, and with neither the finger hides.
    if (aiming)
        showHint(*cursorTouch, mapCentre);
    else if (!supports.empty() && world().playerStatus->spellQuantity.get(supports.front()->name) > 0)
        showHint(*cursorTouch, virusButton);
    else if (!squads.empty() && !squads.front()->summoned)
        showHint(*cursorTouch, firstSquadButton);
    else
        cursorTouch->visible = false;
}

void WK_VorulentInGameState::updatePlay(int elapsedTime) {
    WK_AchievementHandler::getInstance().checkInGameUpdatesAchievement();
    InvasionState::updatePlay(elapsedTime);
}

void WK_VorulentInGameState::checkObjective() {
    WK_Status& profile = *world().playerStatus;
    // The flag lets the unlock and the firstTutorial count happen once per level, however often
    // this is called after the kills are reached.
    if (objectiveAchieved_ || profile.counterKills < WK_World::killObjective)
        return;
    // Asked before the unlock below, so that the message depends on the region's state from before
    // this win.
    if (!world().currentRegionXML->completed)
        WK_PopUp::getInstance().append("Objective Completed");
    objectiveAchieved_ = true;
    world().parser->unlockRegionOrMap(destroyed_);
    ++profile.firstTutorial;
}

void WK_VorulentInGameState::onLevelFinished() {
    checkLevelDestroyed();
    // The exchange returns the old flag, so a second finish of the same level does not raise
    // totalInvadedTown again.
    if (!std::exchange(countedAsInvaded_, true))
        ++world().playerStatus->totalInvadedTown;
    checkAllFinishedLevel();
}

void WK_VorulentInGameState::checkLevelDestroyed() {
    if (!isCleared())
        return;
    WK_AchievementHandler::getInstance().checkEndOfLevelAchievement();
    const WK_RegionMapXML& region = *world().currentRegionXML;
    destroyed_ = checkAllChallengesCompleted(region);
    // A region already marked destroyed pays no second reward, though destroyed_ is still set for
    // this level.
    if (!destroyed_ || region.destroyed)
        return;
    WK_PopUp::getInstance().append("Destroyed +" + std::to_string(region.destroyPrice) + " gold");
    world().playerStatus->gold += region.destroyPrice;
    world().parser->unlockRegionOrMap(true);
}

void WK_VorulentInGameState::leaveLevel() {
    ++world().playerStatus->days;
    // Looks at the challenges once more on the way out, ahead of the recount, so that the totals
    // are taken after any unlock made here.
    checkLevelDestroyed();
    checkAllFinishedLevel();
    changeTo<WK_ResultScreenState>();
}

} // namespace game
