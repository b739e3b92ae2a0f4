/*
 * Runs units through the walking side of their AI states: ordered routes, random strolls, flight,
 * following a leader, lures and coin gathering. A test places units by pixel position with
 * `enter`, on a map of 32-pixel tiles, and then either lets whole frames pass with `tick` and
 * `runUntil` or makes a single unit decide with `think`. The results are read from the unit's own
 * fields, such as `position`, `goalTile`, `onPanic` and `nearestTarget`.
 */
#include "game/ai/WK_EnemyCivilianState.h"
#include "game/ai/WK_EnemySoldierState.h"
#include "game/ai/WK_NeutralCivilianState.h"
#include "game/ai/WK_PlayerCivilianState.h"
#include "game/ai/WK_PlayerCollectorState.h"
#include "game/ai/WK_PlayerSoldierState.h"
#include "game/ai/WK_RabbitState.h"
#include "platform/display/Node.h"
#include "support/Skirmish.h"

#include <set>

namespace game {
namespace {

using Walking = Skirmish;

TEST_F(Walking, SixteenRoutesAreGrantedInAFrame) {
    const Unit unit = enter<WK_EnemyCivilianState>(Side::enemy, {16, 16});
    for (int request = 0; request < 16; ++request)
        EXPECT_TRUE(unit->moveTo({300, 200}));
    // The seventeenth request of the same frame is refused. One tick renews the allowance.
    EXPECT_FALSE(unit->moveTo({300, 200}));
    tick();
    EXPECT_TRUE(unit->moveTo({300, 200}));
}

TEST_F(Walking, OrderedWalkGoesAroundWallsAndEndsOnTheVeryPoint) {
    // The wall fills column 2 from the top edge down to row 2, so the direct way along row 0 is
    // closed and the route has to dip to row 3.
    wall({{2, 0}, {2, 1}, {2, 2}});
    const Unit unit = enter<WK_EnemySoldierState>(Side::enemy, {16, 16});
    ASSERT_TRUE(unit->moveTo({130, 7}));
    EXPECT_TRUE(runUntil([&] { return !unit->targetedPosition; }, 200));
    // The target lies in tile (4, 0), whose centre is (144, 16). Stopping at the centre of the
    // last tile would fail here.
    EXPECT_EQ(unit->position, (Point{130, 7}));
    EXPECT_FALSE(unit->moving);
    EXPECT_TRUE(unit->aggresive);
}

TEST_F(Walking, RandomWalkKeepsToItsRangeAndWithoutOneGoesAnywhere) {
    struct Wanderer : Mindless {
        using Mindless::Mindless;
        using WK_State::findRandomTile;
    };
    const Unit unit = enter(Side::enemy, {240, 144});
    Wanderer mind(*unit);
    // Range 3 has to yield a 5 by 5 block, which fits inside the map around the unit's tile (7,
    // 4). Range 0 means no limit, so all 16 by 9 tiles must turn up.
    for (const auto& [range, tiles] : {std::pair{3, 5 * 5}, {0, 16 * 9}}) {
        std::set<std::pair<int, int>> goals;
        // With even draws, 3000 attempts make it very unlikely that one of the 144 tiles is missed
        // by chance.
        for (int attempt = 0; attempt < 3000; ++attempt) {
            ASSERT_TRUE(mind.findRandomTile(range, true));
            goals.emplace(unit->walkSolution.front().x, unit->walkSolution.front().y);
        }
        EXPECT_EQ(goals.size(), tiles) << range;
    }
}

TEST_F(Walking, CivilianFleesToAFreeNeighbourThatIsNoNearerToTheZombie) {
    wall({{4, 5}});
    const Unit civilian = enter<WK_EnemyCivilianState>(Side::enemy, {176, 144});
    enter(Side::player, {176, 100});
    std::set<std::pair<int, int>> goals;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Marking the unit as arrived lets every attempt choose a new goal instead of continuing
        // the last step.
        civilian->arrivedAtNextTile = true;
        think(civilian);
        if (civilian->onPanic)
            goals.emplace(civilian->goalTile.x, civilian->goalTile.y);
    }
    // The civilian stands on tile (5, 4) and the zombie on (5, 3). Of the eight neighbours, the
    // three in row 3 lead towards the zombie and (4, 5) is walled, which leaves these four.
    EXPECT_EQ(goals, (std::set<std::pair<int, int>>{{5, 5}, {6, 5}, {6, 4}, {4, 4}}));
}

TEST_F(Walking, CivilianLeaderRunsOutOfSightAndCalmsDownWhileItsMemberPanicsInPlace) {
    const Unit leader = enter<WK_EnemyCivilianState>(Side::enemy, {240, 144});
    const Unit member = enter<WK_EnemyCivilianState>(Side::enemy, {250, 144}, leader);
    const Unit zombie = enter(Side::player, {200, 144});
    ASSERT_TRUE(runUntil([&] { return leader->onPanic; }, 3));
    EXPECT_EQ(leader->currentSpeed(), 80);

    ASSERT_TRUE(runUntil([&] { return !leader->onPanic; }));
    // Panic ends by distance here: the zombie is still alive, and the leader started only 40
    // pixels from it.
    EXPECT_GT(gap(*leader, *zombie), 100);
    EXPECT_EQ(leader->currentSpeed(), 60);
    EXPECT_TRUE(member->onPanic);
    EXPECT_EQ(member->position, (Point{250, 144}));

    // The member never left its place, so its panic can end only once the zombie is gone.
    zombie->health = 0;
    tick(2);
    EXPECT_FALSE(member->onPanic);
}

TEST_F(Walking, UnarmedUnitsOfTheOtherSidesFleeFromTheirOwnFoes) {
    const Unit ofPlayer = enter<WK_PlayerCivilianState>(Side::player, {100, 100});
    const Unit neutral = enter<WK_NeutralCivilianState>(Side::neutral, {130, 100});
    think(ofPlayer);
    think(neutral);
    // The relation is one-sided: the neutral unit sees a foe in the player's civilian, while the
    // player's civilian does not see one in the neutral unit.
    EXPECT_EQ(ofPlayer->nearestTarget, nullptr);
    EXPECT_EQ(neutral->nearestTarget, ofPlayer);

    // The human stands 10 pixels from the neutral unit and the player's civilian 30, so the
    // neutral unit has two foes to choose from and must take the nearer.
    const Unit human = enter(Side::enemy, {120, 100});
    for (const Unit& unit : {ofPlayer, neutral}) {
        unit->clearTargets();
        think(unit);
        think(unit);
        EXPECT_EQ(unit->nearestTarget, human);
        EXPECT_TRUE(unit->onPanic);
    }
}

TEST_F(Walking, HumansAndCrittersPauseBetweenStrollsAndZombiesDoNot) {
    // Pens keep them out of each other's sight.
    for (int y = 0; y < 9; ++y)
        wall({{7, y}, {8, y}});
    const std::array walkers{enter<WK_EnemyCivilianState>(Side::enemy, {100, 144}),
                             enter<WK_RabbitState>(Side::critter, {100, 144}),
                             enter<WK_PlayerSoldierState>(Side::player, {400, 144})};
    std::array<int, 3> longestRest{}, rest{}, steps{};
    for (int frame = 0; frame < 3000; ++frame) {
        tick();
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            // The rest time grows by one frame while a unit stands on a reached tile and drops to
            // zero as soon as it moves on, so `longestRest` holds the longest unbroken pause.
            rest[i] = walkers[i]->arrivedAtNextTile ? rest[i] + frameTime : 0;
            steps[i] += rest[i] == 0;
            longestRest[i] = std::max(longestRest[i], rest[i]);
        }
    }
    EXPECT_GT(std::ranges::min(steps), 300);
    EXPECT_GT(longestRest[0], 1000);
    EXPECT_LT(longestRest[0], 2500);
    EXPECT_GT(longestRest[1], 2500);
    EXPECT_LT(longestRest[2], 700);
}

TEST_F(Walking, MemberStandsNearItsLeaderAndCatchesUpFromAfar) {
    // The wall crosses row 4 between the member and the place the leader is moved to, so catching
    // up needs a route and not just a straight walk.
    wall({{6, 3}, {6, 4}, {6, 5}});
    const Unit leader = enter(Side::enemy, {130, 144});
    const Unit member = enter<WK_EnemySoldierState>(Side::enemy, {100, 144}, leader);
    tick(10);
    // A gap of 30 pixels is near enough for the member to stay put.
    EXPECT_EQ(member->position, (Point{100, 144}));

    teleport(leader, {300, 144});
    // The distance flag is renewed during a frame, so a tick has to pass before it can be read.
    tick();
    ASSERT_TRUE(member->isTooFarFromLeader);
    EXPECT_TRUE(runUntil([&] { return !member->isTooFarFromLeader; }));
    EXPECT_LT(gap(*member, *leader), 14);
}

TEST_F(Walking, LuredUnitsMillAroundTheLureAndIgnoreEachOther) {
    const auto lure = std::make_shared<WK_SpellXML>();
    lure->usingClip = std::make_shared<display::Node>();
    lure->usingClip->moveTo({240, 144});
    const Unit soldier = enter<WK_EnemySoldierState>(Side::enemy, {100, 100});
    const Unit civilian = enter<WK_EnemyCivilianState>(Side::enemy, {400, 200});
    const Unit zombie = enter<WK_PlayerSoldierState>(Side::player, {240, 270});
    for (const Unit& unit : {soldier, civilian, zombie})
        unit->attractiveTarget = lure;

    tick(300);
    for (const Unit& unit : {soldier, civilian, zombie}) {
        EXPECT_LT(WK_Math::distance(unit->position, {240, 144}), 15);
        // Full health shows that nobody fought, although soldier and zombie spent the time within
        // a few pixels of each other.
        EXPECT_EQ(unit->health, 100);
        unit->attractiveTarget = nullptr;
    }
    // Once the lure is gone the same units must turn on each other again, which proves that the
    // lure alone had kept the peace.
    EXPECT_TRUE(runUntil([&] { return zombie->health < 100; }, 150));
}

TEST_F(Walking, CollectorGathersEveryCoinItCanWalkTo) {
    enter<WK_PlayerCollectorState>(Side::player, {100, 144});
    WK_CoinMagnet::drop({170, 144}, 30, 3);
    WK_CoinMagnet::drop({140, 170}, 5);
    // The frame limit is part of the check: coins that merely ran out of time would empty the list
    // too.
    EXPECT_TRUE(runUntil([] { return WK_CoinMagnet::coins.empty(); }, 145)) << "before they expire";
}

} // namespace
} // namespace game
