/*
 * Tests how a squad is placed, led, given orders, counted and ended, on the shared Arena fixture.
 * Squads are mustered from character records, and the first record becomes the leader, who stands
 * last in squadArray. Path orders are not carried out when given: they wait in a queue shared by
 * the squads until servePathRequests runs, so a test calls that before it looks at a goal tile.
 * The last test covers the menu's copy of a squad, which moves without joining the battle.
 */
#include "support/Arena.h"

#include "game/ai/WK_EnemyCivilianState.h"
#include "game/ai/WK_EnemySoldierState.h"
#include "game/ai/WK_NeutralCivilianState.h"
#include "game/ai/WK_NeutralSoldierState.h"
#include "game/ai/WK_PlayerCivilianState.h"
#include "game/ai/WK_PlayerCollectorState.h"
#include "game/ai/WK_PlayerSoldierState.h"
#include "game/ai/WK_SnowManEnemyState.h"
#include "game/units/WK_CharacterDisplay.h"
#include "game/units/squadPlaces.h"
#include "platform/overlay/Clip.h"

namespace game {
namespace {

using Squad = Arena;
using Tiles = std::vector<IntPoint>;

// Covers the whole map, so that no search for a free tile can succeed.
void blockEverything() {
    for (int y = 0; y < world().map->getHeight(); ++y)
        for (int x = 0; x < world().map->getWidth(); ++x)
            world().map->setWalkable(x, y, false);
}

TEST_F(Squad, PlacesRunEastThenBelowThenAboveAndLatecomersShareTheFirst) {
    // Each row holds three tiles from the start eastwards: first its own row, then the one below,
    // then the one above.
    EXPECT_EQ(findInitialPlaces({13, 4}, 7), (Tiles{{13, 4}, {14, 4}, {15, 4}, {13, 5}, {14, 5}, {15, 5}, {13, 3}}));
    // There is no place east of column 15, so the start tile and the one below are all that is
    // found, and the two members left over share the start tile.
    EXPECT_EQ(findInitialPlaces({15, 4}, 4), (Tiles{{15, 4}, {15, 5}, {15, 4}, {15, 4}}));
}

TEST_F(Squad, StandsInRowsOfThreeAroundTheDropPoint) {
    const auto record = define("Guard");
    // Tiles are 32 units wide, so this one covers x from 128 up to 160 and y from 64 up to 96,
    // right beside the drop point. None of the expected positions lies in it.
    world().map->setWalkable(4, 2, false);
    const auto squad = muster({record, record, record, record, record}, Side::enemy, {120, 110});
    std::vector<Point> positions;
    for (const auto& member : squad->squadArray)
        positions.push_back(member->position);
    EXPECT_EQ(positions, (std::vector<Point>{{110, 100}, {120, 110}, {120, 110}, {110, 90}, {120, 100}}));
    EXPECT_EQ(squad->squadLeader, squad->squadArray.back());
}

TEST_F(Squad, GivesEachMemberTheMindOfItsSideAndKind) {
    // Zero damage makes a civilian, even of an enemy roller. With damage, the kind matters
    // further: a collector is special for the player and a roller for the enemy, while elsewhere
    // these kinds are ordinary soldiers. The tuple holds references because type_info cannot be
    // copied.
    const std::tuple<Side, const char*, const char*, const std::type_info&> cases[] = {
        {Side::player, "collector", "5", typeid(WK_PlayerCollectorState)},
        {Side::player, "normal", "0", typeid(WK_PlayerCivilianState)},
        {Side::player, "roller", "5", typeid(WK_PlayerSoldierState)},
        {Side::enemy, "roller", "0", typeid(WK_EnemyCivilianState)},
        {Side::enemy, "roller", "5", typeid(WK_SnowManEnemyState)},
        {Side::enemy, "collector", "5", typeid(WK_EnemySoldierState)},
        {Side::neutral, "normal", "0", typeid(WK_NeutralCivilianState)},
        {Side::neutral, "normal", "5", typeid(WK_NeutralSoldierState)},
    };
    for (const auto& [side, kind, damage, mind] : cases) {
        const auto record = define("Member", {{"damage", damage}});
        record->charType = kind;
        const auto unit = muster({record}, side)->squadLeader;
        // Through a reference to a polymorphic object, typeid gives the type of the actual state
        // and not of its base class.
        const WK_State& state = *unit->state;
        EXPECT_STREQ(typeid(state).name(), mind.name());
        // Units of earlier cases stay in the world, so the new one is looked for at the end of the
        // list.
        EXPECT_EQ(world().unitList(side).back(), unit);
    }
}

TEST_F(Squad, WithoutAPlaceItEndsAtOnceAndIsNotCounted) {
    blockEverything();
    const auto record = squadOf({define("Guard")});
    const auto squad = std::make_shared<WK_Squad>(record, IntPoint{2, 2}, 0, Side::enemy);
    EXPECT_FALSE(squad->createSquad());
    EXPECT_TRUE(squad->isDestroyed());
    // A squad that was never placed must not take one off the counter when it ends, or the count
    // would fall below zero.
    EXPECT_EQ(WK_World::squadCounter, 0);

    std::make_shared<WK_Squad>(record, std::nullopt, 0, Side::critter)->createCritter();
    EXPECT_TRUE(world().critterList.empty());
}

TEST_F(Squad, SkipsAMemberWithoutARecord) {
    // This record is built by hand and not through define, so its name cannot be looked up and the
    // member is left out. The guard behind it then leads.
    const auto stranger = std::make_shared<WK_CharXML>();
    stranger->name = "Nobody";
    const auto squad = muster({stranger, define("Guard")}, Side::enemy);
    EXPECT_EQ(squad->squadArray, UnitList{squad->squadLeader});
}

TEST_F(Squad, TheFirstFollowerInheritsLeadershipAndOrders) {
    const auto record = define("Guard");
    const auto squad = muster({record, record, record}, Side::enemy);
    // The heir is the front of the array. The leader is at the back, so the front is the first
    // follower.
    const auto leader = squad->squadLeader, heir = squad->squadArray.front();
    const auto quarry = place(record, Side::player);
    leader->nearestTarget = quarry;
    leader->forceATarget = true;
    leader->targetedPosition = Point{400, 200};
    leader->state = nullptr;
    kill(*leader);
    WK_Squad::servePathRequests();
    EXPECT_EQ(squad->squadLeader, heir);
    EXPECT_TRUE(heir->isSquadLeader && heir->forceATarget && !heir->arrivedAtNextTile);
    EXPECT_EQ(heir->nearestTarget, quarry);
    // The leader's target point went over to the heir: 400 / 32 and 200 / 32, rounded down, give
    // tile 12, 6. The goal tile is set only once the queued request has been served.
    EXPECT_EQ(heir->goalTile, (IntPoint{12, 6}));
}

TEST_F(Squad, GivesUpItsPlaceInTheCounterOnceHoweverOftenItDies) {
    // The counter is set by hand because mustering does not raise it; the expected values below
    // take off one for each squad that ends.
    WK_World::squadCounter = 5;
    const auto squad = muster({define("Guard")}, Side::enemy);
    const auto guard = squad->squadLeader;
    kill(*guard);
    EXPECT_EQ(WK_World::squadCounter, 4);

    // Reviving and enlisting the guard brings the ended squad back to life. Its second end must
    // not be counted again, nor must the extra destroy calls on the guard and the squad.
    guard->resurrect();
    squad->enlist(guard);
    guard->deployAsSoldier(Side::enemy);
    EXPECT_FALSE(squad->isDestroyed());
    kill(*guard);
    EXPECT_TRUE(squad->isDestroyed());
    guard->destroy();
    squad->destroy();
    EXPECT_EQ(WK_World::squadCounter, 4);

    // Two members go down together here, but the counter drops by one, from 4 to 3, because it
    // counts squads.
    muster({define("Guard"), define("Guard")}, Side::enemy)->destroy();
    EXPECT_EQ(WK_World::squadCounter, 3);
    EXPECT_TRUE(world().unitListEnemy.empty());
}

TEST_F(Squad, WithoutAHomeItHoldsInsteadOfRetreatingUntilItIsToldToCharge) {
    const auto squad = muster({define("Captain"), define("Guard")}, Side::enemy);
    const auto follower = squad->squadArray.front();
    follower->nearestTarget = place(define("Victim"), Side::player);
    squad->squadLeader->retreat();
    // The order given to the leader reaches the follower, which also has to let go of its target,
    // or it would go on chasing while told to hold.
    EXPECT_EQ(follower->interaction, Interaction::stop);
    EXPECT_EQ(follower->nearestTarget, nullptr);
    squad->squadLeader->charge();
    EXPECT_EQ(follower->interaction, Interaction::forward);
}

TEST_F(Squad, ThreeTargetRequestsAreServedAFrameAndANewerOneKeepsItsPlace) {
    const auto record = define("Guard");
    const auto first = place(record, Side::player, {300, 200}), second = place(record, Side::player, {400, 100});
    std::vector<std::shared_ptr<WK_Squad>> squads;
    for (int i = 0; i < 4; ++i)
        squads.emplace_back(muster({record}, Side::enemy))->findWayToTarget(first);
    // The new target replaces the old one inside the waiting request. If it were queued afresh,
    // this squad would move behind the other three and miss the first round.
    squads[0]->findWayToTarget(second);

    WK_Squad::servePathRequests();
    EXPECT_EQ(squads[0]->squadLeader->goalTile, second->currentTile);
    EXPECT_EQ(squads[2]->squadLeader->goalTile, first->currentTile);
    // Three requests are served per call, so the fourth squad has no goal from this one until the
    // next call.
    EXPECT_NE(squads[3]->squadLeader->goalTile, first->currentTile);
    WK_Squad::servePathRequests();
    EXPECT_EQ(squads[3]->squadLeader->goalTile, first->currentTile);
}

TEST_F(Squad, RequestsOutliveNeitherTargetNorSquadNorLevel) {
    const auto record = define("Guard");
    const auto target = place(record, Side::player, {300, 200});
    auto squad = muster({record}, Side::enemy);
    squad->findWayToTarget(target);
    target->destroy();
    WK_Squad::servePathRequests();
    // The target is gone before its request is served, so the request must lapse instead of
    // sending the squad to an empty spot.
    EXPECT_NE(squad->squadLeader->goalTile, target->currentTile);

    squad->moveTo({50, 50});
    squad->destroy();
    // A count of 1 means that this variable is the last owner, so neither the queue nor the world
    // still holds the destroyed squad.
    EXPECT_EQ(squad.use_count(), 1);

    squad = std::make_shared<WK_Squad>();
    squad->moveTo({50, 50});
    squad->findWayToTarget(target);
    // Clearing the level must empty both kinds of waiting order, although this squad itself was
    // never destroyed.
    WK_Updater::getInstance().destroyAll();
    EXPECT_EQ(squad.use_count(), 1);
}

TEST_F(Squad, AMenuCopyWalksAndAttacksInTurnOutsideTheBattle) {
    const auto squad = std::make_shared<WK_Squad>(squadOf({define("Leader"), define("Follower")}));
    const auto figures = squad->createSquadDisplay();
    const auto panel = overlay::Clip::create();
    for (const auto& figure : figures)
        panel->addChild(figure->layerDisplay);
    // The leader comes last among the figures as well, so figures[0] below is the follower.
    EXPECT_EQ(figures.back()->name, "Leader");

    const auto poseAfter = [&](int time) {
        squad->updateSquadDisplay(time);
        // The first frame number tells which animation is running: 9 is the walk and 21 the
        // attack.
        return figures[0]->animationController.getObjectAnimation()->start;
    };
    EXPECT_EQ(poseAfter(5000), 9);
    EXPECT_EQ(poseAfter(5000), 21);
    EXPECT_EQ(poseAfter(1), 9);
    EXPECT_TRUE(world().unitListPlayer.empty());
    squad->destroy();
    // Destroying the squad takes its figures out of a panel that the squad does not own.
    EXPECT_TRUE(panel->children().empty());
}

} // namespace
} // namespace game
