/*
 * Writes games at a random stage of progress into save slots that hold none. For each such slot
 * the world's one profile is started afresh, given cities, upgrades and a loadout, and saved. The
 * shared world records for maps, cities, squads and spells are changed along the way, and
 * savedIndex and the profile are left at the last slot filled.
 */
#include "drive/monkey/advancedSaves.h"

#include "drive/monkey/Dice.h"
#include "game/core/WK_World.h"
#include "game/data/WK_Parser.h"
#include "game/profile/WK_Status.h"
#include "game/profile/saveSlots.h"

namespace drive {
namespace {

using game::WK_Status;
using game::world;

/// Wins that many cities in the campaign's order, and destroys each with the given probability.
void conquer(WK_Status& profile, int cities, double destruction, Dice& dice) {
    for (const auto& map : world().parser->mapsVector) {
        for (const game::ArrayEntry& entry : map->regions) {
            const auto city = world().parser->regionsVector.find(entry.text("name"));
            map->locked = city->locked = false;
            // The test follows the unlocking, so the next city is left open but not completed:
            // with 3 cities, the fourth is where play goes on. Leaving here also skips
            // completedTheGame, which is set only when the cities run out.
            if (profile.totalCompletedTown == cities)
                return;
            city->completed = true;
            city->destroyed = dice.chance(destruction);
            for (game::Challenge& challenge : city->achievements)
                challenge.achieved = city->destroyed;
            // One day is counted for each city, so the three totals stay equal.
            profile.totalInvadedTown = profile.days = ++profile.totalCompletedTown;
            profile.totalDestroyedTown2 += city->destroyed ? 1 : 0;
        }
        map->destroyed = true;
    }
    profile.completedTheGame = true;
}

void buyUpgrades(WK_Status& profile, Dice& dice) {
    profile.lifeSpanLevel = dice.between(0, WK_Status::lifeSpanMax);
    profile.speedLevel = dice.between(0, WK_Status::speedMax);
    profile.damageResistanceLevel = dice.between(0, WK_Status::damageResistanceMax);
    profile.attackLevel = dice.between(0, WK_Status::attackMax);
    profile.infectionChanceLevel = dice.between(0, WK_Status::infectionChanceMax);
    profile.coinMagnetLevel = dice.between(0, WK_Status::coinMagnetMax);
    profile.virusDirectionLevel = dice.between(0, WK_Status::virusDirectionMax);
    profile.extraVirus = dice.between(0, WK_Status::extraVirusMax);
    profile.penetrateWall = dice.between(0, 1);
    profile.penetratePeople = dice.between(0, 1);
}

/// Unlocks and equips a few of `choice`, at any level.
void fillLoadout(auto& loadout, const auto& choice, game::NameCounts& levels, Dice& dice) {
    // A draw is spent even when the record was already unlocked. With two places free and the same
    // record drawn twice, the second draw is skipped and one place stays empty.
    for (std::size_t draw = loadout.size(); draw < WK_Status::loadoutSize; ++draw) {
        const auto& record = dice.oneOf(choice);
        if (!std::exchange(record->locked, 0))
            continue;
        levels[record->name] = dice.between(1, record->maxLevel);
        loadout.push_back(record);
    }
}

void makeProgress(WK_Status& profile, Dice& dice) {
    // This comes first, since anything it sets would overwrite the values below.
    profile.newGame();
    profile.name = "Monkey";
    profile.gold = dice.oneOf(std::array{0, 500, 20'000, 5'000'000});
    profile.totalFinishedTheGame = dice.oneOf(std::array{0, 0, 0, 1, 5});
    profile.armyTutorialDone = dice.between(0, 1);
    profile.firstTutorial = dice.between(0, 4);
    profile.reporterKilled = dice.chance(0.5);

    const auto all = static_cast<int>(world().parser->regionsVector.size());
    // With 20 cities this gives a random number from 1 to 20, or 18, 19 or 20, each case equally
    // likely, so most games are near their end.
    const int cities = dice.oneOf(std::array{dice.between(1, all), all - 2, all - 1, all});
    conquer(profile, cities, dice.oneOf(std::array{0.0, 0.5, 1.0}), dice);
    buyUpgrades(profile, dice);
    fillLoadout(world().playerSquad, *world().getSquadList(world().playerRace), profile.unitLevelList, dice);
    fillLoadout(world().playerSpell, *world().getSpellList(world().playerRace), profile.spellLevelList, dice);
    for (const auto& support : world().playerSpell)
        profile.spellQuantity[support->name] = support->maxQuantity;
}

} // namespace

void fillEmptySlots(Dice& dice) {
    for (int slot = 1; slot < game::saveSlots::count; ++slot) {
        const std::string key = game::saveSlots::key(slot);
        if (game::saveSlots::summary(key))
            continue;
        // Saving takes no slot as an argument, so it is chosen here beforehand.
        game::WK_World::savedIndex = key;
        makeProgress(*world().playerStatus, dice);
        world().playerStatus->saveGame();
    }
}

} // namespace drive
