/*
 * Reads out one random trivia sentence in the studio and returns to the world map that was kept.
 * The sentences live in two static lists, so a round goes on across visits: each draw moves one
 * from the first list to the second, and when the first runs empty the second takes its place.
 */
#include "game/play/WK_TriviaState.h"

#include "game/core/WK_Advertisements.h"
#include "game/core/WK_GameManager.h"
#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_World.h"
#include "game/core/chance.h"
#include "game/data/WK_Parser.h"
#include "game/profile/WK_Status.h"
#include "game/worldmap/WK_WorldMapState.h"
#include "platform/overlay/Clip.h"

#include <utility>

namespace game {

namespace {

/// The wardrobe is drawn from first, even when the day then decides the costume.
std::string costumeOfTheDay() {
    const WK_Status& profile = *world().playerStatus;
    std::string costume = StudioState::randomCostume();
    if (WK_World::isDecember())
        costume = StudioState::santaCostume;
    // Tested last, so a killed reporter appears as a zombie in December too.
    if (profile.reporterKilled)
        costume = StudioState::zombieCostume;
    return costume;
}

} // namespace

/// A round ends when its last sentence is drawn, and the next round draws from the sentences in the order shown.
std::string WK_TriviaState::nextTrivia() {
    // Both lists are empty only before the first draw, or when the table itself has no sentences;
    // the result is then an empty text.
    if (arrayTrivia.empty() && shownTrivia.empty())
        arrayTrivia = world().parser->trivia;
    if (arrayTrivia.empty())
        return "";
    const auto drawn = arrayTrivia.begin() + randomIndex(arrayTrivia.size(), 1000);
    // Copied out here, because shownTrivia may be moved away below.
    std::string sentence = shownTrivia.emplace_back(std::move(*drawn));
    arrayTrivia.erase(drawn);
    // All sentences are back in play now, so the one that closed this round may also open the
    // next.
    if (arrayTrivia.empty())
        arrayTrivia = std::exchange(shownTrivia, {});
    return sentence;
}

void WK_TriviaState::initClip() {
    const std::string sentence = nextTrivia();
    buildStudio(*WK_NativeOverlay::layerFrontMenu, costumeOfTheDay());
    showCostumeButtons(world().playerStatus->unlockedCostume.size() > 1);
    clip2->node("tryAgainButton").visible = clip2->node("objectivesButton").visible = false;
    clip2->clip("menuCM").gotoAndStop("trivia");
    showHeadlines("Trivia News", "Not Urgent News", sentence);
    WK_Advertisements::AdmobShow();
}

void WK_TriviaState::onBack() {
    WK_Advertisements::AdmobRefresh();
    WK_GameManager& manager = WK_GameManager::getInstance();
    const auto worldMap = std::dynamic_pointer_cast<WK_WorldMapState>(manager.lastState);
    // If the last state is no world map, or the change is refused, the studio stays open and the
    // map's menu is not touched.
    if (worldMap && manager.changeGameState(worldMap, true, false, false))
        worldMap->screenMapMenu->visible = true;
}

} // namespace game
