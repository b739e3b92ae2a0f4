/*
 * Places units on a small map, lets them think and checks whom they choose, keep or give up as a
 * target. think runs a unit's decision on its own, while tick and runUntil let the whole skirmish
 * move on. Positions are in pixels and walls and buildings in tiles, and many distances lie right
 * at a limit, so moving a unit slightly can change what a test proves.
 */
#include "game/ai/WK_EnemyCivilianState.h"
#include "game/ai/WK_EnemySoldierState.h"
#include "game/ai/WK_NeutralSoldierState.h"
#include "game/ai/WK_PlayerSoldierState.h"
#include "game/ai/WK_SnowManEnemyState.h"
#include "support/Skirmish.h"

namespace game {
namespace {

class Hunting : public Skirmish {
protected:
    static Unit zombieAt(Point position) { return enter<WK_PlayerSoldierState>(Side::player, position); }
    static Unit soldierAt(Point position) { return enter<WK_EnemySoldierState>(Side::enemy, position); }

    // Marks the unit as a hero with its special ready. ableToUseSpecial turns false once the
    // special is spent, which is how a test can tell that it was used.
    static void readySpecial(const Unit& hero, const std::string& special) {
        hero->isHero = true;
        hero->ableToUseSpecial = true;
        hero->specialName = special;
        hero->specialDelay = 60000;
    }
};

TEST_F(Hunting, SoldierTakesTheNearestFoeThatItSeesOrCanReach) {
    wall({{5, 4}});
    const Unit soldier = soldierAt({155, 144});
    // This foe is 45 pixels away but behind the wall, and the next is 101 away in the open.
    enter(Side::player, {200, 144});
    enter(Side::player, {54, 144});
    think(soldier);
    EXPECT_EQ(soldier->nearestTarget, nullptr) << "one is behind the wall, the other a pixel out of sight";

    const Unit above = enter(Side::player, {155, 104});
    const Unit below = enter(Side::player, {155, 184});
    soldier->clearTargets();
    think(soldier);
    EXPECT_EQ(soldier->nearestTarget, below) << "of two equally near, the later in the list";

    world().map->setCost(4, 5, 10);
    // The targets are not cleared this time, so the soldier still holds the one below and gets two
    // thoughts to drop it and choose again.
    think(soldier);
    think(soldier);
    EXPECT_EQ(soldier->nearestTarget, above) << "nobody on costly ground is a target";
}

TEST_F(Hunting, FoeWithinReachIsTakenThroughAWallButNotShotThroughIt) {
    wall({{5, 3}, {5, 4}, {5, 5}});
    const Unit soldier = soldierAt({150, 144});
    // The zombie is 60 pixels away, so a reach of 80 covers it in spite of the wall.
    soldier->attackRange = 80;
    const Unit zombie = enter(Side::player, {210, 144});
    think(soldier);
    ASSERT_EQ(soldier->nearestTarget, zombie);
    think(soldier);
    EXPECT_TRUE(soldier->attackDone);
    // It has a target but may not shoot through the wall, so it heads for the zombie's tile. The
    // longer sight set next keeps the target in view on the way round.
    EXPECT_EQ(soldier->goalTile, zombie->currentTile);

    soldier->lineOfSightRange = 200;
    EXPECT_TRUE(runUntil([&] { return zombie->health < zombie->initialHealth; }));
    // It has left the tile on which it began, so the hit did not come from behind the wall.
    EXPECT_NE(soldier->currentTile, (IntPoint{4, 4}));
}

TEST_F(Hunting, OnlyALeaderLosesATargetToDistance) {
    const Unit leader = soldierAt({100, 100});
    const Unit member = enter<WK_EnemySoldierState>(Side::enemy, {110, 100}, leader);
    const Unit zombie = enter(Side::player, {400, 100});
    // Both are given the same target by hand, about 300 pixels away, so the only difference is who
    // leads.
    leader->nearestTarget = member->nearestTarget = zombie;
    think(leader);
    think(member);
    EXPECT_EQ(leader->nearestTarget, nullptr);
    EXPECT_EQ(member->nearestTarget, zombie);

    zombie->ownedBy = Side::enemy;
    think(member);
    EXPECT_EQ(member->nearestTarget, nullptr) << "a target that changes sides is dropped";
    zombie->ownedBy = Side::player;
}

TEST_F(Hunting, ZombiePrefersWhicheverIsNearerOfCarAndHuman) {
    const auto car = build({4, 4});
    const Unit zombie = zombieAt({220, 144});
    const Unit human = enter(Side::enemy, {300, 144});
    think(zombie);
    EXPECT_EQ(zombie->nearestBuilding, car);
    EXPECT_EQ(zombie->nearestTarget, nullptr);

    teleport(human, {270, 144});
    think(zombie);
    EXPECT_EQ(zombie->nearestTarget, nullptr) << "it does not look again before its second is up";
    // Together with the two thoughts before it, this makes up a full 1000 ms.
    think(zombie, 1000 - 2 * frameTime);
    EXPECT_EQ(zombie->nearestTarget, human);
    EXPECT_EQ(zombie->nearestBuilding, nullptr);
}

TEST_F(Hunting, ZombieIgnoresCarsFartherThanItsLastVictimUntilAHumanComesBy) {
    const auto car = build({0, 0});
    const Unit zombie = zombieAt({240, 144});
    const Unit victim = enter(Side::enemy, {260, 144});
    // The victim is taken at 20 pixels, and that distance outlives it: the car is farther away and
    // is passed over.
    think(zombie);
    victim->destroy();
    zombie->clearTargets();
    think(zombie);
    EXPECT_EQ(zombie->nearestBuilding, nullptr);

    enter(Side::enemy, {370, 144});
    // The human is 130 pixels away, which resets the limit, and now the car is the nearer of the
    // two.
    think(zombie);
    EXPECT_EQ(zombie->nearestBuilding, car);
}

TEST_F(Hunting, ZombieWalksAroundAWallToWreckACarOnTheFarSide) {
    wall({{7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}});
    const auto car = build({12, 4});
    const auto locked = build({1, 4});
    locked->locked = true;
    const Unit zombie = zombieAt({144, 144});
    // Alone, a zombie gives its car up on a detour that leads away from it. An unseen passer-by keeps it keen.
    zombie->lineOfSightRange = 1;
    const Unit passerBy = enter(Side::enemy, {16, 16});
    EXPECT_TRUE(runUntil([&] {
        // The passer-by is kept on the other side of the zombie from where it walks: at y 144 it
        // goes to 250, which is 106 pixels away.
        teleport(passerBy, {zombie->position.x, zombie->position.y < 150 ? 250.0 : 110.0});
        return car->die;
    }));
    // The locked car is on the near side of the wall and must be left alone all the same.
    EXPECT_EQ(locked->health, 1);
}

TEST_F(Hunting, HeroAimsItsSpecialAtWhatTheSpecialNeeds) {
    // The foe is nearest to the hero at 20 pixels, the dead foe is 30 away, the wounded friend 36
    // and the dead friend 50. A choice by distance alone would take the foe each time.
    const Unit foe = enter(Side::enemy, {260, 144});
    const Unit woundedFriend = enter(Side::player, {240, 180});
    woundedFriend->health = 50;
    const Unit deadFriend = enter(Side::player, {190, 144});
    const Unit deadFoe = enter(Side::enemy, {240, 114});
    deadFriend->health = deadFoe->health = 0;
    // Lets the two deaths take effect before the hero comes in.
    tick();

    const Unit hero = zombieAt({240, 144});
    const std::vector<std::pair<std::string, Unit>> cases{{"Heal", woundedFriend},   {"Buff", foe}, {"Weaken", foe},
                                                          {"Resurrect", deadFriend}, {"Area", foe}, {"Summon", hero},
                                                          {"RaiseUndead", deadFoe}};
    for (const auto& [special, expected] : cases) {
        readySpecial(hero, special);
        hero->clearTargets();
        // No time passes, so the second thought tests only whether the choice is kept.
        think(hero, 0);
        EXPECT_EQ(hero->nearestTarget, expected) << special;
        EXPECT_TRUE(hero->safeToUseSpecial) << special;
        think(hero, 0);
        EXPECT_EQ(hero->nearestTarget, expected) << special << " keeps its target";
    }

    readySpecial(hero, "Buff");
    // A hero that has lost even one point buffs itself, whereas at full health it looked to the
    // foe.
    hero->health = 99;
    hero->clearTargets();
    think(hero, 0);
    EXPECT_EQ(hero->nearestTarget, hero);

    readySpecial(hero, "Heal");
    hero->health = woundedFriend->health = 100;
    hero->clearTargets();
    think(hero, 0);
    EXPECT_EQ(hero->nearestTarget, foe) << "with nobody to heal it fights plainly";
    EXPECT_FALSE(hero->safeToUseSpecial);
}

TEST_F(Hunting, HealerTendsTheWoundedUntilTheyAreWell) {
    const Unit healer = soldierAt({100, 100});
    healer->isHealer = true;
    // Healing is negative damage. Two treatments of 30 would take 50 to 110, but health has to
    // stop at 100.
    healer->damage = -30;
    const Unit patient = enter(Side::enemy, {160, 100});
    patient->health = 50;
    // Only 10 pixels from the healer, nearer than the patient, and yet it must stay unhurt.
    const Unit zombie = enter(Side::player, {110, 100});
    EXPECT_TRUE(runUntil([&] { return patient->health == 100; }));
    tick(30);
    EXPECT_EQ(healer->nearestTarget, nullptr);
    EXPECT_EQ(zombie->health, 100);
}

TEST_F(Hunting, SoldierLosesHeartForGoodAtThirtyPercent) {
    const Unit soldier = soldierAt({100, 100});
    soldier->health = 30.1;
    think(soldier);
    EXPECT_TRUE(std::dynamic_pointer_cast<WK_EnemySoldierState>(soldier->state));
    soldier->health = 30;
    tick();
    // Full health does not bring the soldier state back: the change is for good.
    soldier->health = 100;
    tick();
    EXPECT_TRUE(std::dynamic_pointer_cast<WK_EnemyCivilianState>(soldier->state));
}

TEST_F(Hunting, SnowmanRollsThroughWallsToTheFarthestZombieAndHurtsEachOnTheWayOnce) {
    wall({{6, 4}});
    const Unit snowman = enter<WK_SnowManEnemyState>(Side::enemy, {48, 144});
    readySpecial(snowman, "Roll");
    snowman->specialArea = 20;
    snowman->specialDamage = 15;
    // This one is 6 pixels off the line of the roll and within the area of 20, while the next is
    // 56 off and out of it.
    const Unit onTheWay = enter(Side::player, {120, 150});
    const Unit aside = enter(Side::player, {120, 200});
    const Unit farthest = enter(Side::player, {400, 144});

    ASSERT_TRUE(runUntil([&] { return !snowman->ableToUseSpecial; }, 120));
    EXPECT_LE(gap(*snowman, *farthest), 11);
    // One hit of 15 from 100, although the snowman is close to it for more than a moment.
    EXPECT_EQ(onTheWay->health, 85);
    EXPECT_EQ(aside->health, 100);
    EXPECT_EQ(farthest->health, 85);
    EXPECT_GT(farthest->stunEffectTime, 0);
    EXPECT_FALSE(snowman->tileNotEffecting);
}

TEST_F(Hunting, NeutralSoldierAnswersItsAttackerButKeepsToItsLeash) {
    const auto home = build({0, 4}, Side::neutral);
    const Unit guard = enter<WK_NeutralSoldierState>(Side::neutral, {232, 144});
    guard->squad->ownedBy = home;
    const Unit human = enter(Side::enemy, {232, 170});
    const Unit zombie = enter(Side::player, {232, 100});
    think(guard);
    // The human is 26 pixels away and the zombie 44, so the nearer is taken while nobody has
    // attacked. Once the zombie is the last attacker, it comes first.
    EXPECT_EQ(guard->nearestTarget, human) << "at exactly 200 px it still fights";

    guard->clearTargets();
    guard->lastAttacker = zombie;
    think(guard);
    EXPECT_EQ(guard->nearestTarget, zombie);

    // One pixel more puts the guard past its leash of 200.
    teleport(guard, {233, 144});
    for (int frame = 0; frame < 100 && gap(*guard, *home) > 80; ++frame) {
        // The attack is renewed on every frame, and the guard still has to ignore it until it is
        // within 80 pixels of home.
        guard->lastAttacker = zombie;
        guard->update(frameTime);
        ASSERT_EQ(guard->nearestTarget, nullptr);
    }
    EXPECT_LE(gap(*guard, *home), 80);
}

} // namespace
} // namespace game
