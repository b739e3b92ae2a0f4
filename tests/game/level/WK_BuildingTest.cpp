/*
 * Puts single buildings on a skirmish map and checks their footprint, what they pay when lost, how
 * towers choose and shoot, and when squads are summoned. Tests of damage go through tick(), the
 * game's own stepping. Tests of a behaviour create the state object themselves and advance it
 * together with its building through run(), which gives exact control of the time. Gold is read
 * from the coins lying on the ground and captures from the profile's counter.
 */
#include "game/effects/WK_CoinMagnet.h"
#include "game/level/WK_Bullet.h"
#include "game/level/WK_Tower.h"
#include "game/level/buildingStates/WK_BuildingEnemyState.h"
#include "game/level/buildingStates/WK_BuildingNeutralState.h"
#include "game/level/buildingStates/WK_BuildingNeutralTowerState.h"
#include "game/level/buildingStates/WK_BuildingPlayerState.h"
#include "game/level/buildingStates/WK_BuildingPlayerTowerState.h"
#include "platform/display/Node.h"
#include "support/Skirmish.h"

namespace game {
namespace {

class Building : public Skirmish {
protected:
    // Adds up the coins of all the drops present, so a test has to allow for everything dropped so
    // far.
    static int goldOnTheGround() {
        int gold = 0;
        for (const auto& drop : WK_CoinMagnet::coins)
            for (const auto& coin : drop->objects)
                gold += coin->point;
        return gold;
    }

    static int captures() { return profile().counterBuildingCaptured; }

    /// One fighter, ready 200 ms after it is called for.
    static std::shared_ptr<WK_SquadXML> squadRecord() {
        auto record = std::make_shared<WK_SquadXML>();
        record->chars.emplace_back().values = {{"char", fighterRecord()->name}};
        record->levels.emplace_back().values = {{"summonDelay", "200"}};
        return record;
    }

    /// At (160, 144), with a range of 100 and a shot every 300 ms.
    static std::shared_ptr<WK_Tower> buildTower(Side side) {
        // The shot has to be known by name before the tower can fire it.
        defineShot("Bolt");
        auto tower = build<WK_Tower>({4, 4}, side);
        tower->attackRange = 100;
        tower->attackDelay = 300;
        tower->bulletName = "Bolt";
        return tower;
    }

    /// Steps a building and its behaviour, which the scheduler never does, 100 ms at a time.
    static void run(WK_Building& building, WK_BuildingState& behaviour, int time) {
        // Time passes in whole steps, so 250 would run for 300 ms. The behaviour acts before the
        // building in each step.
        for (; time > 0; time -= 100) {
            behaviour.update(100);
            building.update(100);
        }
    }
};

// From tile {6, 5} a size of {3, 2} covers columns 6 to 8 and rows 4 to 5, and the out point is
// the tile just beyond the named side. Unknown letters such as "up" count as south.
TEST_F(Building, FootprintGrowsRightAndUpAndTheOutPointLiesByTheCompass) {
    const std::vector<std::pair<std::string, IntPoint>> cases{
        {"S", {7, 6}},  {"N", {7, 3}},  {"E", {9, 5}},  {"W", {5, 5}}, {"NE", {9, 3}},
        {"SE", {9, 6}}, {"NW", {5, 3}}, {"SW", {5, 6}}, {"C", {6, 6}}, {"up", {7, 6}}};
    for (const auto& [letters, expected] : cases)
        EXPECT_EQ(build({6, 5}, Side::enemy, letters, {3, 2})->outPoint, expected) << letters;

    // The covered tiles are blocked and the ring of tiles around them stays open.
    for (int y = 3; y <= 6; ++y)
        for (int x = 5; x <= 9; ++x)
            EXPECT_EQ(world().map->isWalkable(x, y), x == 5 || x == 9 || y == 3 || y == 6);
    // Tiles are 32 px wide: 6 * 32 = 192 and 4 * 32 = 128 for the corner, 3 * 32 by 2 * 32 for the
    // size.
    EXPECT_EQ(world().buildingListEnemy[0]->collisionRectangle, (Rect{192, 128, 96, 64}));
}

// An empty footprint leaves the point on the building's own tile. Once that is a wall and the tile
// below it costly, the point moves on to {2, 4}.
TEST_F(Building, OutPointMovesOnPastBadGroundAndFallsBackAtTheEdge) {
    EXPECT_EQ(build({2, 2}, Side::enemy, "C", {0, 0})->outPoint, (IntPoint{2, 2}));
    wall({{2, 2}, {0, 7}});
    world().map->setCost(2, 3, 10);
    EXPECT_EQ(build({2, 2}, Side::enemy, "C", {0, 0})->outPoint, (IntPoint{2, 4}));
    // West of this building lies the walled tile {0, 7}, the last before the map's edge, so the
    // point falls back to {2, 8}, below the building.
    EXPECT_EQ(build({1, 7}, Side::enemy, "W")->outPoint, (IntPoint{2, 8}));
}

TEST_F(Building, WreckedCarPaysBurnsAndNoLongerSpawns) {
    const auto car = build({4, 4});
    car->health = car->initialHealth = 100;
    car->bonus = 200;
    car->numOfCoins = 7;
    car->addDamage(60, Side::player);
    tick();
    EXPECT_TRUE(car->layerHealth->visible);
    // Negative damage heals, but not beyond the initial health, and the health bar disappears
    // again.
    car->addDamage(-500, Side::player);
    tick(70);
    EXPECT_EQ(car->health, 100);
    EXPECT_FALSE(car->layerHealth->visible);

    car->addDamage(105, Side::player);
    tick(2);
    // The bonus of 200 is split among 7 coins in whole numbers, 28 each, so 196 reaches the
    // ground.
    EXPECT_EQ(goldOnTheGround(), 7 * 28);
    EXPECT_EQ(captures(), 1);
    EXPECT_TRUE(world().buildingListEnemy.empty());
    EXPECT_EQ(world().buildingListDestroyed, BuildingList{car});
    EXPECT_EQ(car->layerSmoke->children().size(), 3) << "an explosion and two flames";
    // The wreck goes on blocking its tiles.
    EXPECT_FALSE(world().map->isWalkable(4, 4));
}

// The counter goes down by one and may become negative. With fireOn off only the explosion is left
// in the smoke layer, without flames.
TEST_F(Building, PlayerBuildingLostToTheHumansCostsACaptureAndPaysNothing) {
    WK_World::fireOn = false;
    const auto house = build({4, 4}, Side::player);
    house->bonus = house->numOfCoins = 5;
    house->addDamage(1, Side::enemy);
    tick();
    EXPECT_EQ(house->ownedBy, Side::enemy);
    EXPECT_EQ(captures(), -1);
    EXPECT_EQ(goldOnTheGround(), 0);
    EXPECT_EQ(house->layerSmoke->children().size(), 1);
}

TEST_F(Building, FallenTowerPaysOneCoinAndCountsOnlyWhenNoUnitFelledIt) {
    const Unit zombie = enter(Side::player, {16, 16});
    // The first tower falls to a unit and leaves the counter at 0; the second has no attacker on
    // record and raises it to 1.
    for (const Unit& attacker : {zombie, Unit{}}) {
        const auto tower = buildTower(Side::enemy);
        tower->goldGained = 50;
        tower->lastAttacker = attacker;
        tower->addDamage(1, Side::player);
        tick();
        // Accepts 50 to 59, that is goldGained and up to 9 more.
        EXPECT_NEAR(WK_CoinMagnet::coins.back()->objects.at(0)->point, 54.5, 4.5);
        EXPECT_EQ(captures(), attacker ? 0 : 1);
        EXPECT_EQ(tower->ownedBy, Side::enemy);
    }
    EXPECT_TRUE(world().buildingListEnemy.empty());
    // Unlike a wrecked car, a fallen tower is not kept among the destroyed buildings.
    EXPECT_TRUE(world().buildingListDestroyed.empty());
}

TEST_F(Building, NeutralTowerFiresAtItsOwnPaceAtTheNearestUnitInPlainView) {
    const auto tower = buildTower(Side::neutral);
    WK_BuildingNeutralTowerState behaviour(*tower);
    // The human is nearer, 72 px from the tower against the zombie's 90, but this wall stands
    // between them.
    wall({{3, 4}});
    enter(Side::enemy, {88, 144});
    const Unit zombie = enter(Side::player, {250, 144});
    run(*tower, behaviour, 800);
    EXPECT_EQ(tower->nearestTarget, zombie);
    // Three shots in 800 ms at intervals of 300 mean that the first does not wait for a full
    // interval.
    EXPECT_EQ(world().bulletListNeutral.size(), 3);

    // Now 133 px away, beyond the range of 100, so the target is given up.
    teleport(zombie, {293, 144});
    run(*tower, behaviour, 100);
    EXPECT_EQ(tower->nearestTarget, nullptr);
}

TEST_F(Building, PlayerTowerFiresOnlyWhenUnlockedAndGivenATarget) {
    const auto tower = buildTower(Side::player);
    WK_BuildingPlayerTowerState behaviour(*tower);
    const Unit human = enter(Side::enemy, {250, 144});
    // The human stands within range, yet the tower does not look for a target itself: one has to
    // be assigned.
    run(*tower, behaviour, 500);
    tower->nearestTarget = human;
    tower->locked = true;
    run(*tower, behaviour, 500);
    EXPECT_TRUE(world().bulletListPlayer.empty());

    tower->locked = false;
    // One step is enough after unlocking; the delay is not waited for again.
    run(*tower, behaviour, 100);
    EXPECT_EQ(world().bulletListPlayer.at(0)->target, human);
}

TEST_F(Building, PlayerBuildingDropsGoldAtIntervals) {
    const auto mine = build({4, 4}, Side::player);
    mine->goldRegen = 7;
    mine->goldDelay = 300;
    WK_BuildingPlayerState behaviour(*mine);
    // Two intervals of 300 ms fit into 800, and the third drop would be due at 900: 2 * 7 = 14.
    run(*mine, behaviour, 800);
    EXPECT_EQ(goldOnTheGround(), 14);
}

TEST_F(Building, NeutralBuildingSummonsUpToItsLimitAndSetsItsSquadsOnAttackers) {
    const auto camp = build({4, 4}, Side::neutral);
    camp->squadAllowed = 2;
    camp->level = 0;
    WK_BuildingNeutralState behaviour(*camp);
    // Time that passes without a squad to summon does not count towards the first one.
    run(*camp, behaviour, 2000);
    camp->pushSquadClass(squadRecord());
    // The first squad takes 1200 ms, of which 200 are the record's delay, so 1100 must still be
    // too short.
    run(*camp, behaviour, 1100);
    EXPECT_TRUE(camp->squadArray.empty());
    run(*camp, behaviour, 100);
    EXPECT_EQ(camp->squadArray.size(), 1);
    // Time for many more squads, but the limit of 2 holds.
    run(*camp, behaviour, 5000);
    ASSERT_EQ(world().unitListNeutral.size(), 2);

    const Unit zombie = enter(Side::player, {400, 144});
    // Naming an attacker on the building is enough; in the next step its guards take that unit as
    // their target.
    camp->lastAttacker = zombie;
    run(*camp, behaviour, 100);
    for (const Unit& guard : world().unitListNeutral)
        EXPECT_EQ(guard->nearestTarget, zombie);
}

TEST_F(Building, HumanBuildingSummonsEachHeroOnceAtItsTime) {
    const auto base = build({4, 4});
    // The later hero is added first, so that the times and not the order of the list decide. After
    // 800 ms only the one due at 300 has come.
    base->pushHeroesClass(squadRecord(), 900);
    base->pushHeroesClass(squadRecord(), 300);
    WK_BuildingEnemyState behaviour(*base);
    run(*base, behaviour, 800);
    EXPECT_EQ(world().unitListEnemy.size(), 1);
    run(*base, behaviour, 5000);
    EXPECT_EQ(world().unitListEnemy.size(), 2);
    EXPECT_EQ(WK_World::squadCounter, 2);
}

TEST_F(Building, HumanBuildingSummonsWhenAskedWithoutLimitAndRestsBeforeAndAfterEachSquad) {
    const auto base = build({4, 4});
    const auto record = squadRecord();
    record->levels.emplace_back().values = {{"summonDelay", "500"}};
    base->pushSquadClass(record);
    base->squadAllowed = 0;
    WK_BuildingEnemyState behaviour(*base);
    // Without a request nothing is summoned, however long it takes.
    run(*base, behaviour, 3000);
    EXPECT_TRUE(base->squadArray.empty());

    std::vector<int> times;
    for (int time = 100; time <= 4000; time += 100) {
        // Asks in every step, so the times found are the building's own pace: the first squad
        // after 1400 ms, the next 2400 ms later. A limit of 0 does not hold them back.
        behaviour.summonUnit();
        behaviour.update(100);
        if (base->squadArray.size() > times.size())
            times.push_back(time);
    }
    EXPECT_EQ(times, (std::vector{1400, 3800}));
}

} // namespace
} // namespace game
