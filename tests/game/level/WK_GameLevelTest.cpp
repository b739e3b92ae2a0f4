/*
 * Builds levels from tmx and checks the world they leave behind: background, tile grid, settings,
 * buildings, units and camera. The first test walks the compiled assets and compares each
 * background with an external rasterizer; the others install small levels through FixtureLevel and
 * read the results from world() and the statics of WK_World. Those statics outlive a build, so a
 * test that builds twice also shows which settings carry over.
 */
#include "game/level/WK_GameLevel.h"
#include "assetc/Project.h"
#include "assetc/levels/tmx.h"
#include "game/data/WK_CharacterRace.h"
#include "game/data/WK_Parser.h"
#include "game/level/TileMap.h"
#include "game/level/WK_Tower.h"
#include "game/level/buildingStates/WK_BuildingState.h"
#include "game/profile/WK_Status.h"
#include "game/profile/WK_StatusEnemy.h"
#include "game/units/WK_Character.h"
#include "platform/display/Node.h"
#include "platform/runtime/assets.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <filesystem>

namespace game {
namespace {

using testing::HasSubstr;
using GameLevel = GameTest;

/// What Tiled draws of a compiled level without its foreground.
display::Bitmap rasterizeWithTiled(const std::filesystem::path& level) {
    const std::filesystem::path folder = std::getenv("XDG_DATA_HOME");
    std::filesystem::create_directories(folder);
    const std::string picture = folder / "level.png";
    const std::string command = fmt::format(
        R"(QT_QPA_PLATFORM=offscreen tmxrasterizer --no-smoothing --hide-layer Foreground --hide-layer Objects "{}" "{}")",
        level.string(), picture);
    // EXPECT is used because the ASSERT macros need a function returning void.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return display::Bitmap::decode(assetc::readFile(picture));
}

TEST_F(GameLevel, EveryLevelBuildsAndItsBackgroundIsWhatTiledDraws) {
    const auto levels = assets::list("levels/");
    ASSERT_FALSE(levels.empty());
    for (const std::filesystem::path level : levels) {
        const auto built = WK_GameLevel::build(level.stem());
        EXPECT_TRUE(built->background.toBitmap() == rasterizeWithTiled(ASSET_OUTPUT / level)) << level;
        EXPECT_FALSE(shows("WarningSmall")) << level;
        WK_GameLevel::tearDown();
    }
}

TEST_F(GameLevel, AMalformedLevelIsRefusedWithItsNameAndItsFault) {
    const FixtureLevel good{{"..", ".."}};
    good.build();
    const auto standing = world().gameLevel;
    const std::string floor = assetc::layerData({1, 1, 1, 1});
    // Swaps the first occurrence of a text in a fresh copy of the good tmx. If the text is not
    // there, replace() throws std::out_of_range, so a case cannot silently test an unchanged
    // level.
    const auto changed = [&](const std::string& from, const std::string& to) {
        std::string tmx = good.tmx();
        return tmx.replace(tmx.find(from), from.size(), to);
    };
    // Pairs a damaged tmx with part of the message it must cause. "ab*d" has a character outside
    // base64, the length of "abcde" is no multiple of four, "abcd" decodes but is no zlib stream,
    // and eight characters of the floor hold just its first six bytes. Three gids unpack to 3 * 4
    // = 12 bytes where the 2 by 2 level needs 16.
    const std::pair<std::string, std::string> cases[] = {
        {changed("<layer><data>" + floor + "</data></layer>", ""), "3 layer elements"},
        {changed("<objectgroup></objectgroup>", ""), "1 objectgroup elements"},
        {changed(floor, "ab*d"), "layer 0: its data is not base64"},
        {changed(floor, "abcde"), "layer 0: its data is not base64"},
        {changed(floor, "abcd"), "zlib"},
        {changed(floor, floor.substr(0, 8)), "zlib"},
        {changed(floor, assetc::layerData({1, 1, 1})), "length is 12 bytes instead of 16"},
        {changed(floor, assetc::layerData({1, 1, 1, 4})), "gid 4 is in no tileset"},
        {changed(floor, assetc::layerData({1, 1, 1, INT_MIN})), "is in no tileset"},
        {changed("fixture.png", "nowhere.png"), "nowhere"},
        {changed("width=\"96\"", "width=\"960\""), "size of its picture"},
        {changed("tilewidth=\"32\"", "tilewidth=\"0\""), "size is out of range"},
        {changed("width=\"2\"", "width=\"2000000000\""), "size is out of range"},
    };
    const auto refusedWith = [](const std::string& fault) {
        return testing::ThrowsMessage<std::runtime_error>(testing::AllOf(HasSubstr("\"Broken\""), HasSubstr(fault)));
    };
    const auto build = [] { WK_GameLevel::build("Broken"); };
    // This has to run before the loop, whose first install() gives the name "Broken" a level.
    EXPECT_THAT(build, refusedWith("no such level"));
    for (const auto& [tmx, fault] : cases) {
        FixtureLevel::install("Broken", tmx);
        EXPECT_THAT(build, refusedWith(fault));
    }
    // A refused build must leave the level that was already in the world in place.
    EXPECT_EQ(world().gameLevel, standing);
}

TEST_F(GameLevel, TheGridHasItsWallsCostsAndAreas) {
    FixtureLevel level;
    level.rows[1].replace(0, 2, "#~");
    level.build();
    const TileMap& map = *world().map;
    EXPECT_FALSE(map.isWalkable(0, 1));
    EXPECT_TRUE(map.isWalkable(1, 1));
    EXPECT_EQ(map.getCost(1, 1), 10);
    EXPECT_EQ(map.getCost(2, 1), 1);
    // The numbers fit areas of three by three tiles, six to a row: tile (15, 8) gives 2 * 6 + 5 =
    // 17 and tile (0, 3) gives 1 * 6 + 0 = 6.
    EXPECT_EQ(map.getTile(15, 8)->areaNum, 17);
    EXPECT_EQ(map.getTile(0, 3)->areaNum, 6);
    EXPECT_EQ(world().unitListAreaEnemy.size(), 24u);
    EXPECT_DOUBLE_EQ(WK_World::fullScreenScale, 520.0 / 288);
}

TEST_F(GameLevel, AbsentPropertiesAreKeptOrResetAndEmptyOnesCount) {
    WK_World::difficulty = Difficulty::hard;
    WK_World::difficulties.at(2) = {.healthMultiplier = 3, .goldMultiplier = 1.5};
    FixtureLevel{.properties = {{"goldInitial", "1001"},
                                {"killObjective", "7.9"},
                                {"squadInitial", "4"},
                                {"squadMax", "8"},
                                {"soundAfter", "TenMiles"}},
                 .squads = {{"A", "3"}, {"B", ""}, {"A", "2"}}}
        .build();
    // 1001 * 1.5 is 1501.5, so the fraction is cut off, as it is for the 7.9 kills below.
    EXPECT_EQ(world().enemyStatus->gold, 1501);
    EXPECT_EQ(world().enemyStatus->healthMultiplier, 3);
    EXPECT_EQ(WK_World::killObjective, 7);
    // The repeated A stays an entry of its own, and the empty count of B adds nothing: 3 + 0 + 2 =
    // 5.
    EXPECT_EQ(WK_World::squadsArray.size(), 3u);
    EXPECT_EQ(WK_World::totalEnemies, 5);

    // Gold and objective fall back to 0 and 1 when absent, while squadInitial and soundAfter keep
    // their values from the build before. An empty squadMax counts as present and reads as 0.
    FixtureLevel{.properties = {{"squadMax", ""}}}.build();
    EXPECT_EQ(world().enemyStatus->gold, 0);
    EXPECT_EQ(WK_World::killObjective, 1);
    EXPECT_EQ(WK_World::squadInitial, 4);
    EXPECT_EQ(WK_World::squadMax, 0);
    EXPECT_EQ(WK_World::soundAfter, "TenMiles");
    EXPECT_EQ(WK_World::totalEnemies, 0);
}

TEST_F(GameLevel, ObjectsAreReadLenientlyAndAMissingWayPointIsReported) {
    FixtureLevel{.objects = {{"Empty", "ENEMY", 2, 2, {{"lavel", "1"}, {"race", "human"}, {"bonus", "bonus"}}},
                             {"Empty", "enamy", 3, 2, {{"wayPoint", "C"}}},
                             {"NoRecord", "enemy", 4, 2, {{"wayPoint", "C"}}},
                             {"Empty", "enemy", 5, 2, {{"race", "human"}, {"other", "x"}, {"wayPoint", "C"}}}}}
        .build();
    // The type is matched whatever its case, so "ENEMY" builds; the unknown type "enamy" and the
    // class "NoRecord" are passed over. The misspelt "lavel" and the non-numeric bonus leave 0.
    const BuildingList& buildings = world().buildingListEnemy;
    ASSERT_EQ(buildings.size(), 2u);
    EXPECT_EQ(buildings[0]->race, WK_CharacterRace::HUMAN);
    EXPECT_EQ(buildings[0]->level, 0);
    EXPECT_EQ(buildings[0]->bonus, 0);
    EXPECT_EQ(buildings[1]->outPoint, (IntPoint{5, 2}));
    EXPECT_EQ(world().enemyRace, WK_CharacterRace::CRITTER);
    EXPECT_EQ(text("WarningSmall/content"), "Belom pasang waypoint enemy Empty");
}

TEST_F(GameLevel, CastlesTowersNeutralBuildingsAndCrittersAreBuilt) {
    WK_Status& status = *world().playerStatus;
    status.bonusTowerDamage = status.bonusTowerAttackSpeed = 0.25;
    const std::string squad = world().humanSquads.front()->name;
    FixtureLevel level;
    level.properties = {{"critters", squad + ",Nobody"}, {"crittersMax", "2,1,1"}};
    level.objects = {
        {"Empty", "player", 2, 2, {{"castle", "1"}}},
        {"Empty", "player", 4, 2, {{"kind", "arrow"}, {"damage", "10"}, {"attackDelay", "1001"}}},
        {"Empty", "neutral", 6, 2, {{"squads", squad}, {"heroes", squad + "," + squad}, {"heroesDelay", "900"}}}};
    // With a way point on each object, none of them raises the notice about a missing one.
    for (auto& object : level.objects)
        object.properties.emplace_back("wayPoint", "S");
    level.build();

    ASSERT_TRUE(world().playerCastle);
    EXPECT_EQ(world().playerCastle->health, status.initialCastleHealth);
    const auto& tower = dynamic_cast<const WK_Tower&>(*world().buildingListPlayer.at(1));
    EXPECT_EQ(tower.health, 1222);
    // 10 * 1.25 is 12.5 and rounds up to 13, whereas 1001 * 0.75 is 750.75 and is cut to 750.
    EXPECT_EQ(tower.damage, 13);
    EXPECT_EQ(tower.attackDelay, 750);
    const WK_Building& camp = *world().buildingListNeutral.at(0);
    EXPECT_EQ(camp.squadClassVector.size(), 1u);
    // The hero squad is listed twice but kept once.
    ASSERT_EQ(camp.heroClassVector.size(), 1u);
    EXPECT_EQ(camp.heroClassVector[0].delay, 900);
    // The first maximum, 2, belongs to the first squad; "Nobody" adds no critters and the third
    // maximum has no name to go with.
    EXPECT_EQ(world().critterList.size(), 2 * world().humanSquads.front()->chars.size());
}

TEST_F(GameLevel, SummonedHeroPausesTheGameUntilTheCameraHasGlidedAsNearAsItCan) {
    const std::string squad = world().humanSquads.front()->name;
    for (const IntPoint tile : {IntPoint{8, 4}, {15, 4}, {15, 7}}) {
        const FixtureLevel::Properties camp{{"wayPoint", "C"}, {"heroes", squad}, {"heroesDelay", "0"}};
        FixtureLevel{.objects = {{"Empty", "neutral", tile.x, tile.y, camp}}}.build();
        WK_World::levelScale = 5;
        display::Node& camera = *world().layerInGame;
        camera.moveTo({0, 0});
        // With a delay of 0, a single update is enough to bring out the hero.
        world().buildingListNeutral.at(0)->state->update(1);
        const Point hero = world().unitListNeutral.back()->position;
        step(10);
        EXPECT_TRUE(world().gamePaused);
        // Ten frames cover 200 units in a straight line, so the camera glides 20 a frame.
        EXPECT_NEAR(std::hypot(camera.x, camera.y), 200, 0.01);

        step(300);
        EXPECT_FALSE(world().gamePaused);
        // The hero is centred at 568, half the screen, unless the right edge of the level would
        // come into view. A hero at x 496 would need 568 - 2480 = -1912, but the camera stops at
        // 1136 - 2560 = -1424.
        EXPECT_NEAR(camera.x, std::max(568 - hero.x * 5, 1136.0 - 512 * 5), 5) << tile.x << ", " << tile.y;
    }
}

} // namespace
} // namespace game
