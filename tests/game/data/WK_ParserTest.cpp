/*
 * Checks what the loaded game makes of its tables: races are numbered and records filed under
 * them, and won cities open further cities and maps. The tests report wins through the fixture and
 * then read the player's copies of the records.
 */
#include "game/data/WK_CharacterRace.h"
#include "support/LoadedGame.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Loader : public LoadedGame {
protected:
    // Sets the current map and region before the call, as unlockRegionOrMap takes only the
    // destroyed flag.
    static void win(const std::string& mapName, const std::string& regionName, bool destroyed = false) {
        world().currentMapName = mapName;
        world().currentRegionXML = parser().regionsVector.find(regionName);
        parser().unlockRegionOrMap(destroyed);
    }
};

TEST_F(Loader, NumbersTheRacesBeforeItFilesAnythingUnderThem) {
    EXPECT_EQ(world().playerRace, 1);
    EXPECT_EQ(WK_CharacterRace::StringParser("UnDead"), 1);
    EXPECT_EQ(WK_CharacterRace::IntParser(2), "orc");
    // An unknown race survives the round trip as "none".
    EXPECT_EQ(WK_CharacterRace::IntParser(WK_CharacterRace::StringParser("alien")), "none");
    EXPECT_EQ(world().getMapList(1).size(), parser().mapsVector.size());
    // Both lists hold the same object, not equal copies.
    EXPECT_EQ(world().undeadSquads.front(), world().allSquads.find("Zombies"));
    EXPECT_EQ(world().undeadSquads.front()->maxLevel, 3);
    EXPECT_THAT(namesOf(world().orcSpells), ElementsAre("Virus", "Grenade"));
    EXPECT_THAT(namesOf(world().critters), Contains("Skeleton Crew"));
}

TEST_F(Loader, WinningOpensTheNextCityAndAnnouncesANewMapOnce) {
    win("Asia", "Seoul", true);
    // A second win without destruction must neither take back the destroyed mark nor announce the
    // map again.
    win("Asia", "Seoul", false);
    EXPECT_TRUE(region("Seoul").completed && region("Seoul").destroyed);
    EXPECT_FALSE(region("Singapore").locked);
    EXPECT_TRUE(region("Hanoi").locked);
    EXPECT_FALSE(map("Indonesia-Australia").locked);
    EXPECT_THAT(bannersShown(), ElementsAre("Indonesia-Australia unlocked"));
    // Progress is kept apart from the record that was read from the table.
    EXPECT_FALSE(parser().regionParser.things.find("Seoul")->completed);
}

TEST_F(Loader, AMapFallsWithAllItsCitiesExceptAHiddenLastOne) {
    win("Greenland", "Eskimo Town");
    EXPECT_FALSE(map("Greenland").destroyed);
    win("Greenland", "Nuuk City");
    EXPECT_TRUE(map("Greenland").destroyed);

    // With Perth hidden, the map falls although that city is still locked.
    region("Perth").hidden = 1;
    win("Indonesia-Australia", "Denpasar");
    EXPECT_TRUE(region("Perth").locked);
    EXPECT_FALSE(map("Indonesia-Australia").destroyed);
    win("Indonesia-Australia", "Darwin");
    EXPECT_TRUE(map("Indonesia-Australia").destroyed);
    EXPECT_TRUE(region("Weskan Office").locked);
}

} // namespace
} // namespace game
