/*
 * Checks what the game does to its lists in each frame and at the end of a level: trimming the
 * zombie crowd, stepping shots in slices, spawning squads from a quota and releasing everything.
 * `FixtureLevel` builds a small map from rows of characters, settings and squad quotas. The tests
 * then put objects straight into the world's lists, run `step`, and read the lists and the static
 * counters of `WK_World`.
 */
#include "game/core/WK_Updater.h"
#include "game/data/WK_Parser.h"
#include "game/effects/WK_CoinMagnet.h"
#include "game/effects/WK_VFX.h"
#include "game/level/WK_Building.h"
#include "game/level/WK_Bullet.h"
#include "game/level/WK_GameLevel.h"
#include "game/units/WK_Character.h"
#include "game/units/WK_Squad.h"
#include "support/GameTest.h"

namespace game {
namespace {

// Replaces the flight of a shot by a counter, so a test can tell which shots got their turn in a
// frame.
struct CountingShot : WK_Bullet {
    void update(int) override { ++steps; }
    int steps = 0;
};

class Scheduler : public GameTest {
protected:
    static std::string humans() { return world().humanSquads.front()->name; }

    static void addZombies(int count, bool heroes) {
        for (int made = 0; made < count; ++made) {
            // The unit enters the player's list directly and without a squad. New units go to the
            // end, so the list runs from oldest to youngest.
            const auto unit = std::make_shared<WK_Character>(IntPoint{3, 3});
            unit->copyDataFromXML(world().parser->charParser.things.find("CharZombie01"));
            unit->init();
            unit->isHero = heroes;
            world().unitListPlayer.push_back(unit);
        }
    }
};

TEST_F(Scheduler, TheOldestZombiesAboveTwentyDieButHeroesNever) {
    FixtureLevel{}.build();
    addZombies(2, true);
    addZombies(23, false);
    UnitList survivors = world().unitListPlayer;
    // Two heroes and 23 zombies are five too many. The heroes at positions 0 and 1 count towards
    // the twenty but are passed over, so the zombies at 2 to 6 must go. Comparing the pointers
    // also checks that the order is kept.
    survivors.erase(survivors.begin() + 2, survivors.begin() + 7);
    step();
    EXPECT_EQ(world().unitListPlayer, survivors);

    // Now there are 21 heroes and 18 other zombies. All 18 die, and the heroes remain although
    // they alone exceed the limit.
    addZombies(19, true);
    step();
    EXPECT_EQ(world().unitListPlayer.size(), 21u);
}

TEST_F(Scheduler, ALongListOfShotsIsSteppedFiftyAtATimeFromItsEnd) {
    BulletList& shots = world().bulletListPlayer;
    for (int made = 0; made < 120; ++made)
        shots.push_back(std::make_shared<CountingShot>());
    const auto steppedInAFrame = [&] {
        step();
        std::vector<int> positions;
        // Reading a counter also resets it, so each call reports one frame only. A shot stepped
        // twice in a frame would not be listed.
        for (int position = 0; position < std::ssize(shots); ++position)
            if (std::exchange(static_cast<CountingShot&>(*shots[position]).steps, 0) == 1)
                positions.push_back(position);
        return positions.empty() ? std::pair{-1, -1} : std::pair{positions.front(), positions.back()};
    };
    // With 120 shots a full round takes three frames, the last of them with only twenty shots, and
    // the fourth frame begins at the end again.
    for (const auto& slice : {std::pair{70, 119}, {20, 69}, {0, 19}, {70, 119}})
        EXPECT_EQ(steppedInAFrame(), slice);

    // The slice due next started at position 69, which no longer exists in a list of thirty. That
    // frame steps nothing, and the following one starts over from the new end.
    shots.resize(30);
    EXPECT_EQ(steppedInAFrame(), std::pair(-1, -1));
    EXPECT_EQ(steppedInAFrame(), std::pair(0, 29));
}

TEST_F(Scheduler, SquadsSpawnOneAFrameUpToTheLimitUntilTheQuotaIsUsed) {
    FixtureLevel{{".....", "..S..", "....."}, {{"squadMax", "2"}}, {{humans(), "3"}}}.build();
    step();
    EXPECT_EQ(WK_World::squadCounter, 1);
    step(5);
    // Six frames have passed, yet the limit of two holds. One squad of the quota of three is still
    // waiting, so `squadAllOut` stays false.
    EXPECT_EQ(WK_World::squadCounter, 2);
    EXPECT_FALSE(WK_World::squadAllOut);

    // The copied pointer keeps the squad alive during `destroy`, even when the building gives up
    // its own reference meanwhile.
    std::shared_ptr(world().buildingListEnemy.front()->squadArray.front())->destroy();
    step();
    EXPECT_EQ(WK_World::squadCounter, 2);
    EXPECT_TRUE(WK_World::squadAllOut);
}

TEST_F(Scheduler, SquadsWithoutAPlaceOrARecordDoNotKeepTheLevelFromEnding) {
    // A map of nothing but walls offers no place for the first squad, and the second has no
    // record. Both must be written off, or the level would wait for them forever.
    FixtureLevel{{"#########", "#########", "#########"},
                 {{"squadMax", "1"}},
                 {{humans(), "3"}, {"Nobody", "2"}},
                 {{"Empty", "enemy", 4, 1, {{"wayPoint", "C"}}}}}
        .build();
    step(5);
    EXPECT_TRUE(WK_World::squadAllOut);
    EXPECT_EQ(WK_World::squadCounter, 0);
}

TEST_F(Scheduler, NothingSpawnsWithoutASpawnPointOrBehindTheMainMenu) {
    FixtureLevel level{{"...", "...", "..."}, {{"squadMax", "5"}}, {{humans(), "3"}}};
    level.build();
    step(5);
    EXPECT_EQ(WK_World::squadsArray.at(0).total, 3);

    // Now there is a spawn point, so the main menu state alone must hold the squads back.
    level.rows[1] = ".S.";
    level.build();
    WK_World::currentInGame = *std::make_shared<WK_GameState>(StateKind::mainMenu);
    step(5);
    EXPECT_EQ(WK_World::squadsArray.at(0).total, 3);
}

TEST_F(Scheduler, TheEndOfALevelFreesEverythingOnIt) {
    FixtureLevel{{"......", "..S...", "......", "......"}, {{"squadMax", "4"}}, {{humans(), "9"}}}.build();
    step(10);
    // These three calls provide the zombie, the shot and the coin that `at(0)` asks for below;
    // `at` throws on an empty list.
    addZombies(1, false);
    WK_Bullet::fireVirus({5, 3}, {170, 110});
    WK_CoinMagnet::drop({90, 90}, 10);
    // Weak pointers do not keep the objects alive themselves, so one that has not expired after
    // the teardown is still held elsewhere.
    const std::weak_ptr<void> objects[] = {world().unitListEnemy.at(0),
                                           world().unitListEnemy.at(0)->squad,
                                           world().unitListPlayer.at(0),
                                           world().bulletListPlayer.at(0),
                                           world().buildingListEnemy.at(0),
                                           WK_CoinMagnet::coins.at(0),
                                           world().gameLevel,
                                           WK_VFX::start("fxExplosion", 1000)};
    WK_GameLevel::tearDown();
    // The loop variable refers to the array element itself, so the difference of addresses is its
    // index.
    for (const auto& object : objects)
        EXPECT_TRUE(object.expired()) << "object " << &object - objects;
    EXPECT_TRUE(world().layerDynamicObjects->children().empty());
}

} // namespace
} // namespace game
