/*
 * Plays the whole story mode by choosing a city, shopping for it, fighting and leaving the result
 * screen, over and over until the ending shows. The game's own records say which cities are open
 * and what is achieved; histories_ adds, per city, how the attempts have gone. chooseCity and
 * isWorthATry read that history, planFor turns the open challenges into tactics, and attempt
 * writes the outcome back. A Failure during an attempt gets the city's name in playToTheEnd.
 */
#include "drive/player/Campaign.h"

#include "drive/Driver.h"
#include "drive/player/Commander.h"
#include "drive/player/menus.h"
#include "game/core/WK_World.h"
#include "game/data/WK_Parser.h"
#include "game/laboratory/itemTerms.h"
#include "game/profile/WK_Status.h"

#include <fmt/core.h>
#include <ostream>

namespace drive {
namespace {

using namespace game;
using City = WK_RegionMapXML;

/// A city is given up after this many attempts in a row that achieve nothing.
constexpr int patience = 30;
/// A city is tried again once the gold in the gear has grown by these factors: for its open challenges, and, after
/// the first retry, for its objective.
constexpr double betterGear = 1.25;
constexpr double slightlyBetterGear = 1.05;

WK_Status& profile() {
    return *world().playerStatus;
}

// Both count from zero and go straight into control names: map 1 and marker 3 give
// `ScreenWorldMap/map1` and a marker ending in `/level3`.
struct Whereabouts {
    std::size_t map = 0;
    std::size_t marker = 0;
};

Whereabouts locate(const City& city) {
    const auto& maps = world().parser->mapsVector;
    for (std::size_t map = 0; map < maps.size(); ++map)
        for (std::size_t marker = 0; marker < maps[map]->regions.size(); ++marker)
            if (maps[map]->regions[marker].text("name") == city.name)
                return {map, marker};
    throw Failure(city.name + " is on no map");
}

/// Continents are taken in order, although the map opens some early.
bool isInReach(const City& city) {
    for (const auto& earlier : world().parser->regionsVector) {
        if (earlier.get() == &city)
            break;
        // An earlier city that is open but not completed holds back the later ones, except those
        // already completed. With the first three completed and the fourth open, the fifth must
        // wait, while the first three can be revisited.
        if (!earlier->completed && earlier->hidden == 0 && !earlier->locked)
            return city.completed;
    }
    return city.hidden == 0;
}

template <class Record>
bool isWithinMeans(const std::shared_ptr<Record>& item) {
    // A null item asks for nothing, and an unlocked one is owned. A locked one must lack no region
    // and cost no more than the gold at hand.
    return !item || !item->locked || (missingRegion(*item).empty() && nextPrice(*item) <= profile().gold);
}

/// The open challenges for which the gear is owned or can be bought now.
std::vector<Challenge> feasibleChallenges(const City& city) {
    std::vector<Challenge> open;
    for (const Challenge& challenge : city.achievements) {
        const std::string& squad = challenge.id == "summonTotalSquads"      ? challenge.squadName
                                   : challenge.id == "destroyLevelWithOnly" ? challenge.text(challenge.id)
                                                                            : "";
        if (!challenge.achieved && isWithinMeans(world().allSquads.find(squad)) &&
            isWithinMeans(world().allSpells.find(challenge.spellName)))
            open.push_back(challenge);
    }
    return open;
}

/// A handicap is accepted only in a city that has been completed, and only one at a time.
Tactics planFor(const City& city) {
    Tactics tactics;
    const std::vector<Challenge> open = feasibleChallenges(city);
    // A handicap would get in the way of the other challenges, so it waits until each feasible one
    // left is a handicap.
    const bool onlyHandicapsLeft = std::ranges::all_of(open, [](const Challenge& challenge) {
        return challenge.id == "noSpell" || challenge.id == "destroyLevelWithOnly";
    });
    // Goals that agree are combined in one attempt: an open timeTrial and killTotalSquadsWithSpell
    // in a completed city give both rush and a number of support kills.
    for (const Challenge& challenge : open) {
        if (challenge.id == "timeTrial" && city.completed) {
            tactics.rush = true;
        } else if (challenge.id == "survive" && city.completed) {
            tactics.stallSeconds = challenge.amount();
        } else if (challenge.id == "summonTotalSquads") {
            tactics.firstSquad = challenge.squadName;
            if (city.completed)
                tactics.rush = true;
        } else if (challenge.id == "killTotalSquadsWithSpell") {
            tactics.supportKills = challenge.amount();
            tactics.killingSupport = challenge.spellName;
        } else if (challenge.id == "noSpell" && city.completed && onlyHandicapsLeft) {
            tactics.useSupports = false;
        } else if (challenge.id == "destroyLevelWithOnly" && city.completed && onlyHandicapsLeft) {
            tactics.onlySquad = challenge.text(challenge.id);
            // An earlier noSpell may have turned the supports off. They are turned on again, and
            // the break keeps a later one from undoing that, so one handicap holds at a time.
            tactics.useSupports = true;
            break;
        }
    }
    return tactics;
}

// A completed city with two challenges achieved scores 3. Only a rise in this number makes an
// attempt count as fruitful.
int progressIn(const City& city) {
    return static_cast<int>(std::ranges::count_if(city.achievements, &Challenge::achieved)) + (city.completed ? 1 : 0);
}

std::string outcomeIn(const City& city) {
    if (city.destroyed)
        return "destroyed";
    std::string outcome = city.completed ? "completed, open:" : "held, open:";
    for (const Challenge& challenge : city.achievements)
        if (!challenge.achieved)
            outcome += ' ' + challenge.id;
    return outcome;
}

void closePanels(Driver& driver) {
    driver.step(slideFrames);
    for (const char* button : {"ScreenFollow/closeBut", "ScreenArmyManagement/backButton"})
        if (driver.canPress(button))
            pressAndWait(driver, button);
}

/// A continent may be larger than the screen, and is dragged until the marker shows.
void bringIntoView(Driver& driver, const std::string& marker) {
    const auto [width, height] = platform::runtime::screenSize();
    const Point centre{width / 2.0, height / 2.0};
    // Each drag runs from the centre to one corner and so uncovers the opposite side. The marker
    // is looked for before each drag, and after the last one the caller's press decides.
    for (const Point corner : {Point{0, 0}, {2 * centre.x, 0}, {0, 2 * centre.y}, {2 * centre.x, 2 * centre.y}}) {
        if (driver.canPress(marker))
            return;
        driver.down(0, centre);
        driver.step();
        driver.move(0, corner);
        driver.step();
        driver.up(0);
        driver.step(slideFrames);
        // The drag can leave a city's panel open, which is closed before the marker is looked for
        // again.
        if (driver.canPress("MapStats/closeBut"))
            pressAndWait(driver, "MapStats/closeBut");
    }
}

void enterCity(Driver& driver, const City& city) {
    const auto [map, index] = locate(city);
    closePanels(driver);
    pressAndWait(driver, fmt::format("ScreenWorldMap/map{}", map));
    const std::string marker = fmt::format("{}/level{}", std::string(world().parser->mapsVector[map]->mapClass), index);
    bringIntoView(driver, marker);
    pressAndWait(driver, marker);
    pressWhenReady(driver, "MapStats/mediumButton");
    driver.until("WK_VorulentInGameState");
}

} // namespace

void Campaign::playToTheEnd() {
    startNewGame(driver_);
    pressWhenReady(driver_, "storyMode");
    driver_.until("WK_WorldMapState");
    while (!reachedEnding_) {
        const City& city = chooseCity();
        try {
            attempt(city);
        } catch (const Failure& failure) {
            throw Failure(fmt::format("stuck in {}: {}", city.name, failure.what()));
        }
    }
    // Logged first, while the profile still describes the finished game.
    logTotals();
    startHarderMode();
}

std::string Campaign::summary() const {
    return fmt::format(R"({{"completed":{},"destroyed":{},"attempts":{},"reachedEnding":{}}})", completed_, destroyed_,
                       attempts_, reachedEnding_);
}

/// When no city looks promising, the one that has disappointed least is played for its coins.
const City& Campaign::chooseCity() {
    std::vector<const City*> open;
    for (const auto& city : world().parser->regionsVector)
        if (!city->destroyed && isInReach(*city))
            open.push_back(city.get());
    if (open.empty())
        throw Failure("no city is open");
    // The first match wins, so promising cities are taken in campaign order.
    const auto promising = std::ranges::find_if(open, [this](const City* city) { return isWorthATry(*city); });
    if (promising != open.end())
        return **promising;
    return *std::ranges::min(open, {}, [this](const City* city) { return histories_[city->name].fruitless; });
}

bool Campaign::isWorthATry(const City& city) {
    const History& history = histories_[city.name];
    // Two failures are free. After that, with 1000 invested at the last attempt, the shopper must
    // have reached 1050.
    if (!city.completed)
        return history.fruitless < 2 || shopper_.invested() >= history.invested * slightlyBetterGear;
    // With all four challenges achieved, the city still has to be cleared.
    const bool canAdvance =
        !feasibleChallenges(city).empty() || std::ranges::all_of(city.achievements, &Challenge::achieved);
    // A completed city is left alone after a single fruitless attempt until, from 1000, the
    // investment has grown to 1250.
    return canAdvance && (history.fruitless == 0 || shopper_.invested() >= history.invested * betterGear);
}

void Campaign::attempt(const City& city) {
    // The reference stays valid while other cities are added, because std::map does not move its
    // elements.
    History& history = histories_[city.name];
    if (history.fruitless >= patience)
        throw Failure(outcomeIn(city));
    // The plan comes before the laboratory, which shops for it. The very first attempt goes
    // without shopping.
    Tactics tactics = planFor(city);
    if (attempts_ > 0)
        visitLaboratory(tactics, city);
    const int progressBefore = progressIn(city);
    // Taken after the shopping, so that history.gold holds what the attempts bring in and not what
    // was spent before them.
    const double goldBefore = profile().gold;

    enterCity(driver_, city);
    Commander(driver_, tactics).fight();

    ++attempts_;
    ++history.attempts;
    history.fruitless = progressIn(city) > progressBefore ? 0 : history.fruitless + 1;
    history.invested = shopper_.invested();
    completed_ = profile().totalCompletedTown;
    destroyed_ = profile().totalDestroyedTown2;
    log_ << fmt::format("{} {}: {} killed, {} left, {} by supports, in {} s for {} gold; {}\n", attempts_, city.name,
                        profile().counterKills, driver_.text("menuCM/survive"), profile().killedSquadsWithSpell.sum(),
                        profile().elapsedTime / 1000, profile().collectedGold, outcomeIn(city));
    leaveResultScreen();
    // Measured after the result screen has been left, so that gold credited there is included.
    history.gold += profile().gold - goldBefore;
}

// The budget grows with failures: with a destroyPrice of 200 it is 200, then 400, then 600 at
// most.
void Campaign::visitLaboratory(const Tactics& tactics, const City& city) {
    driver_.step(slideFrames);
    if (driver_.canPress("ScreenFollow/closeBut"))
        pressAndWait(driver_, "ScreenFollow/closeBut");
    if (driver_.canPress("armyButton"))
        pressAndWait(driver_, "armyButton");
    // attempts_ counts finished battles, so the guide is followed once, right after the first.
    if (attempts_ == 1)
        shopper_.followGuide();
    // More is spent on a city that keeps holding out.
    shopper_.prepare(tactics, city.destroyPrice * (1 + std::min(histories_[city.name].fruitless, 2)));
}

/// Completing the last city leads to the score, from where the campaign goes on until all are destroyed.
void Campaign::leaveResultScreen() {
    pressWhenReady(driver_, "ScreenResult/backButton");
    // Three screens can follow: the ending, which stops the campaign; the score, from which the
    // story is continued; or the world map itself.
    driver_.until([this] { return driver_.state() != "WK_ResultScreenState"; }, "screen after the result");
    reachedEnding_ = driver_.state() == "WK_EndingState";
    if (reachedEnding_)
        return;
    if (driver_.state() == "WK_SubmitScoreState") {
        pressWhenReady(driver_, "ScreenSubmitScore/backButton");
        pressWhenReady(driver_, "continueGameButton");
        pressWhenReady(driver_, "WarningSmall/okButton");
    }
    driver_.until("WK_WorldMapState");
}

void Campaign::startHarderMode() {
    pressWhenReady(driver_, "ScreenEnding/continueButton");
    pressWhenReady(driver_, "ScreenSubmitScore/backButton");
    pressWhenReady(driver_, "newGamePlusButton");
    pressWhenReady(driver_, "WarningSmall/okButton");
    driver_.until("WK_WorldMapState");
    // A finished count of exactly 1 and a first city that is no longer completed show that the
    // replay has begun.
    if (profile().totalFinishedTheGame != 1 || world().parser->regionsVector[0]->completed)
        throw Failure("Harder Mode did not start");
    for (const auto& achievement : world().allAchievements)
        if (!achievement->achieved)
            log_ << "Not achieved: " << achievement->name << '\n';
}

void Campaign::logTotals() {
    for (const auto& map : world().parser->mapsVector) {
        History total;
        for (const ArrayEntry& entry : map->regions) {
            // A city that was never attempted gets a fresh history of zeros here and adds nothing.
            total.attempts += histories_[entry.text("name")].attempts;
            total.gold += histories_[entry.text("name")].gold;
        }
        log_ << fmt::format("{}: {} attempts, {} gold\n", map->name, total.attempts, total.gold);
    }
    log_ << fmt::format("{} upgrades, {} minutes of battle\n", profile().totalUpgrades,
                        profile().totalPlayTime / 60000);
}

} // namespace drive
