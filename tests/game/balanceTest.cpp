// The two ends of the difficulty curve, played by the automatic player.

#include "drive/player/Commander.h"
#include "game/play/WK_VorulentInGameState.h"
#include "support/LoadedGame.h"

namespace game {
namespace {

class Balance : public LoadedGame {
protected:
    /// Whether the kill objective was met.
    bool invade(const WK_WorldMapXML& continent, const std::string& city) {
        // Map, region and difficulty are chosen before the state change, and the fight begins only
        // after `until` has seen the new state running.
        world().currentMapName = continent.name;
        world().currentRegionXML = parser().regionsVector.find(city);
        WK_World::difficulty = Difficulty::medium;
        changeTo<WK_VorulentInGameState>();
        until("WK_VorulentInGameState");
        drive::Commander(*this, {}).fight();
        return region(city).completed;
    }
};

TEST_F(Balance, ANewProfileCompletesBeijingAtTheFirstTryAndCanPayForTheGuide) {
    int wins = 0;
    // Fixed seeds make the ten games repeatable, and `newGame` keeps gold won in one from helping
    // in the next.
    for (int seed = 1; seed <= 10; ++seed) {
        runtime::seedRandom(seed);
        profile().newGame();
        wins += invade(map("Asia"), "Beijing") ? 1 : 0;
        // Checked after every game, so even a lost one must leave enough gold.
        EXPECT_GE(profile().gold, world().undeadSquads[0]->price);
    }
    EXPECT_GE(wins, 8);
}

TEST_F(Balance, TheLastCityOfEachLaterContinentDefeatsAProfileWithoutUpgrades) {
    // Starts at 1 because the first continent is not part of this check.
    for (std::size_t index = 1; index < parser().mapsVector.size(); ++index) {
        profile().newGame();
        world().playerSquad = {world().undeadSquads[0]};
        profile().spellQuantity["Grenade"] = world().allSpells.find("Grenade")->maxQuantity;

        const WK_WorldMapXML& continent = *parser().mapsVector[index];
        const auto isShown = [](const ArrayEntry& entry) { return region(entry.text("name")).hidden == 0; };
        // Searching backwards finds the last region that is not hidden. Each continent needs at
        // least one, since the result is dereferenced at once.
        const std::string last =
            std::find_if(continent.regions.rbegin(), continent.regions.rend(), isShown)->text("name");
        EXPECT_FALSE(invade(continent, last)) << last;
    }
}

} // namespace
} // namespace game
