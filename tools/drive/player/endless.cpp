/*
 * Plays wave after wave until one is lost, with a shopping round between two waves. A fight leads
 * either to the upgrade screen, where brain points go to the drawn offers first and to the graded
 * upgrades second, or to some other screen, which ends the run. The place in the upgrade round is
 * carried from visit to visit.
 */
#include "drive/player/endless.h"

#include "drive/Driver.h"
#include "drive/player/Commander.h"
#include "drive/player/menus.h"
#include "game/core/WK_World.h"
#include "game/data/WK_SpellXML.h"
#include "game/data/WK_SquadXML.h"
#include "game/endless/Loadout.h"
#include "game/profile/WK_Status.h"

#include <fmt/core.h>
#include <ostream>

namespace drive {
namespace {

using namespace game;

/// The shop's first offers are the graded upgrades, and the rest are drawn for each visit.
enum Offers { lifeSpan, speed, resistance, attack, chance, firstDrawn, offerCount = 10 };
/// The order in which spare brain points go into the upgrades.
constexpr std::array upgradeRound{chance, attack, speed, lifeSpan, chance, attack, resistance};
/// Stock is bought up to this much of each thing.
constexpr int enoughStock = 4;

int brainPoints(const Driver& driver) {
    return std::stoi(driver.text("brain/orbs"));
}

/// Judges the selected offer by what the info panel says of it.
bool isWanted(const Driver& driver) {
    const std::string title = driver.text("info/itemName");
    // A title such as "Name x3" is cut to "Name"; without " x" the search gives npos and the whole
    // title stays.
    const std::string name = title.substr(0, title.find(" x"));
    const WK_Status& profile = *world().playerStatus;
    if (world().allSquads.find(name))
        return name != Tactics::harmlessSquad && Loadout(Loadout::Kind::squads).hasRoomFor(name) &&
               profile.squadQuantity.get(name) < enoughStock;
    if (const auto support = world().allSpells.find(name))
        return support->damageUnit > 0 && Loadout(Loadout::Kind::supports).hasRoomFor(name) &&
               profile.spellQuantity.get(name) < enoughStock;
    // An offer that is neither a squad nor a support is wanted without further conditions.
    return true;
}

void buySelected(Driver& driver, std::string_view button) {
    if (driver.canPress(button) && std::stoi(driver.text("info/price")) <= brainPoints(driver))
        driver.press(button);
}

void shop(Driver& driver, std::size_t& nextUpgrade) {
    for (int offer = firstDrawn; offer < offerCount; ++offer) {
        // The offer has to be selected first, because both the judgement and the price check read
        // the info panel.
        pressWhenReady(driver, fmt::format("avail{}", offer));
        if (isWanted(driver))
            buySelected(driver, "info/buyMoreButton");
    }
    // A visit makes at most seven tries. A try moves the round on even when the upgrade is too
    // dear, so if the first visit stops after three, the next one starts at lifeSpan.
    for (std::size_t tried = 0; tried < upgradeRound.size() && brainPoints(driver) > 0; ++tried) {
        driver.press(fmt::format("avail{}", static_cast<int>(upgradeRound[nextUpgrade++ % upgradeRound.size()])));
        buySelected(driver, "info/upgradeButton");
    }
    driver.press("nextWaveButton");
    confirmAnyDialog(driver);
}

} // namespace

int playEndless(Driver& driver, std::ostream& log) {
    startNewGame(driver);
    pressWhenReady(driver, "endlessMode");
    std::size_t nextUpgrade = 0;
    while (true) {
        driver.until("WK_InGameEndlessState");
        Tactics tactics;
        tactics.thrifty = true;
        Commander(driver, tactics).fight();
        const WK_Status& profile = *world().playerStatus;
        log << fmt::format("Wave {}: {} of {} killed in {} s\n", WK_World::endlessLevel, profile.counterKills,
                           WK_World::totalEnemies, profile.elapsedTime / 1000);
        if (driver.state() != "WK_UpgradeEndlessState")
            return WK_World::endlessLevel;
        shop(driver, nextUpgrade);
    }
}

} // namespace drive
