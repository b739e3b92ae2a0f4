/*
 * Fires single projectiles across a skirmish map and checks where they end, whom they hit and who
 * is credited. Most tests change the record of "Shot", fire with shot() and let flyOut() step that
 * one projectile to its end, so that damage and flight time can be read off exactly. The virus and
 * pool tests use the game's other ways of firing. Shots that end are taken out of the world's
 * list, which matters wherever that list is walked.
 */
#include "game/level/WK_Bullet.h"
#include "platform/display/Node.h"
#include "support/Skirmish.h"

namespace game {
namespace {

class Projectile : public Skirmish {
protected:
    using Bullet = std::shared_ptr<WK_Bullet>;

    /// Direct, 10 px in a step of `flyOut`, with a hit radius of 2.
    static WK_BulletXML& defineFastShot(const std::string& name) {
        WK_BulletXML& record = *defineShot(name);
        record.speed = 200;
        record.size = 2;
        return record;
    }

    /// A shot of the player's, of 5 damage, eastward from (100, 144).
    static WK_Bullet::Shot shot(std::shared_ptr<WK_Entity> target = nullptr) {
        // The offset is given as zero because a shot without one starts above its position, and
        // the distances in the tests count from exactly (100, 144).
        return {.name = "Shot",
                .position = {100, 144},
                .direction = {1, 0},
                .target = std::move(target),
                .damage = 5,
                .offset = Point{}};
    }

    /// Steps the projectile alone until it ends, and gives the time that took.
    static int flyOut(const Bullet& bullet) {
        int time = 0;
        // A projectile that has ended no longer has its record, which is what stops the loop. The
        // time is a multiple of 50 ms.
        for (; bullet->xml; time += 50)
            bullet->update(50);
        return time;
    }

    // Set up anew for each test. Changes made through this reference apply to the shots fired
    // afterwards.
    WK_BulletXML& record = defineFastShot("Shot");
};

TEST_F(Projectile, EndsByWhicheverLimitComesFirst) {
    EXPECT_EQ(flyOut(WK_Bullet::fire(shot())), 2100) << "the map's edge";
    record.range = 100;
    // After 500 ms the shot has flown exactly 100 px, which is still within its range; the step to
    // 110 ends it.
    EXPECT_EQ(flyOut(WK_Bullet::fire(shot())), 550) << "only beyond its range";
    record.duration = 400;
    EXPECT_EQ(flyOut(WK_Bullet::fire(shot())), 400);
    wall({{4, 4}});
    // The wall begins at x = 128, and the third step brings the shot from 120 to 130.
    EXPECT_EQ(flyOut(WK_Bullet::fire(shot())), 150);
    // With no speed it reaches neither wall nor range, and a duration of 0 sets no limit of its
    // own, so the general limit of 15000 ms applies.
    record.speed = record.duration = 0;
    EXPECT_EQ(flyOut(WK_Bullet::fire(shot())), 15000);

    EXPECT_TRUE(world().bulletListPlayer.empty());
    EXPECT_TRUE(world().layerVisualEffect->children().empty());
    EXPECT_EQ(WK_Bullet::fire({.name = "NoSuchShot"}), nullptr);
}

// The bystander stands exactly on the diagonal from (100, 144) to the target. The shot passes
// through without harm while it homes, although its direction was given as eastward.
TEST_F(Projectile, HomesOnALiveTargetPastEveryoneElse) {
    const Unit bystander = enter(Side::enemy, {130, 174});
    const Unit target = enter(Side::enemy, {200, 244});
    const Bullet bullet = WK_Bullet::fire(shot(target));
    flyOut(bullet);
    EXPECT_EQ(bystander->damageTaken.value, 0);
    EXPECT_EQ(target->damageTaken.value, 5);
    EXPECT_EQ(target->lastBullet, bullet);

    const Bullet stray = WK_Bullet::fire(shot(target));
    stray->update(50);
    target->health = 0;
    flyOut(stray);
    EXPECT_EQ(bystander->damageTaken.value, 5) << "once the target is dead it hits what it meets";
}

// A penetration of 2 allows three hits of 5, and the first unit takes all three in successive
// frames, so nothing is left for the second.
TEST_F(Projectile, PiercingShotHitsTheSameUnitInEveryFrameThatItTouchesIt) {
    record.penetration = 2;
    const Unit first = enter(Side::enemy, {150, 144});
    const Unit second = enter(Side::enemy, {250, 144});
    flyOut(WK_Bullet::fire(shot()));
    EXPECT_EQ(first->damageTaken.value, 15);
    EXPECT_EQ(second->damageTaken.value, 0);
}

// The neutral and the player's unit are about 25 px from the foes, well inside the area of 30, and
// still come away unhurt.
TEST_F(Projectile, BlastHitsAllFoesInReachAndSpendsItselfBeforeTheNeutrals) {
    record.area = 30;
    const std::array foes{enter(Side::enemy, {145, 140}), enter(Side::enemy, {145, 148})};
    const std::array spared{enter(Side::neutral, {120, 144}), enter(Side::player, {120, 144})};
    flyOut(WK_Bullet::fire(shot()));
    for (const Unit& unit : foes)
        EXPECT_EQ(unit->damageTaken.value, 5);
    for (const Unit& unit : spared)
        EXPECT_EQ(unit->damageTaken.value, 0);
}

TEST_F(Projectile, OnlyADestroyableBuildingIsHit) {
    const auto car = build({6, 4});
    flyOut(WK_Bullet::fire(shot(car)));
    EXPECT_EQ(car->damageTaken.value, 5);
    // From here neither a shot aimed at the car nor one that merely crosses it does damage, so the
    // total stays at 5.
    car->destroyable = 0;
    flyOut(WK_Bullet::fire(shot(car)));
    flyOut(WK_Bullet::fire(shot()));
    EXPECT_EQ(car->damageTaken.value, 5);
}

TEST_F(Projectile, ArcFliesOverWallsAndHeadsAndComesDownNearItsAim) {
    record.bulletType = "curve";
    // A wide hit radius, since the arc comes down only near the target and not exactly on it.
    record.size = 20;
    wall({{5, 3}, {5, 4}});
    const Unit onTheWay = enter(Side::enemy, {120, 140});
    const Unit target = enter(Side::enemy, {300, 144});
    flyOut(WK_Bullet::fire(shot(target)));
    EXPECT_EQ(onTheWay->damageTaken.value, 0);
    EXPECT_EQ(target->damageTaken.value, 5);
}

TEST_F(Projectile, ArcWithoutATargetTakesItsLengthFromTheArcBefore) {
    record.bulletType = "curve";
    record.delayBeforeGone = 500;
    const Bullet first = WK_Bullet::fire(shot());
    // With no target and no earlier arc the length is zero: the shot stays where it is until its
    // delay has run out.
    EXPECT_EQ(flyOut(first), 500);
    EXPECT_EQ(first->position, (Point{100, 144}));

    // Destroyed at once, yet its length is kept for the next arc without a target.
    WK_Bullet::fire(shot(enter(Side::player, {300, 144})))->destroy();
    const Bullet next = WK_Bullet::fire(shot());
    flyOut(next);
    // Accepts 330 to 354, which is 230 to 254 px of flight after an arc aimed 200 px away.
    EXPECT_NEAR(next->position.x, 100 + 230 + 12, 12);
}

TEST_F(Projectile, ChainPicksATargetButHurtsNobody) {
    record.bulletType = "chain";
    record.total = 3;
    record.chainRange = 50;
    enter(Side::enemy, {140, 144});
    const Unit nearest = enter(Side::enemy, {101, 144});
    const Bullet chain = WK_Bullet::fire(shot());
    // A step of no time is enough to choose a target, the unit 1 px away rather than the one at
    // 40.
    chain->update(0);
    EXPECT_EQ(chain->target, nearest);
    EXPECT_EQ(flyOut(chain), 15000);
    EXPECT_EQ(nearest->damageTaken.value, 0);
}

TEST_F(Projectile, SpentShotIsReusedOnceAndStartsAfreshALittleHigher) {
    WK_Bullet::Shot order = shot();
    // Without an offset the shot starts higher: 15 px at its first use and 20 px when it is
    // reused.
    order.offset.reset();
    const Bullet first = WK_Bullet::fireFromPool(order);
    EXPECT_EQ(first->position, (Point{100, 129}));
    const int flightTime = flyOut(first);
    // Only a destroyed shot goes back to the pool. The next request takes it out, so the one after
    // that gets a different object.
    first->destroy();

    ASSERT_EQ(WK_Bullet::fireFromPool(order), first);
    EXPECT_EQ(first->position, (Point{100, 124}));
    EXPECT_NE(WK_Bullet::fireFromPool(order), first);
    // The same flight time as before shows that neither the distance nor the time of the first
    // flight was carried over.
    EXPECT_EQ(flyOut(first), flightTime);
}

TEST_F(Projectile, ShotsThatAreNeverReusedDoNotPileUpInThePool) {
    // The weak pointer shows whether anything still owns the spent shot without keeping it alive
    // itself.
    const std::weak_ptr<WK_Bullet> spent = WK_Bullet::fire(shot());
    spent.lock()->destroy();
    WK_Bullet::fire(shot());
    EXPECT_TRUE(spent.expired());
}

TEST_F(Projectile, DamageIsCreditedOnlyToAPlayerSquadWithARecord) {
    const Unit victim = enter(Side::enemy, {150, 144});
    const Unit shooter = enter(Side::player, {100, 144});
    WK_Bullet::Shot order = shot(victim);
    order.from = shooter;
    flyOut(WK_Bullet::fire(order));
    EXPECT_EQ(victim->lastAttacker.lock(), shooter);
    const NameCounts& statistics = profile().unitDamageList;
    // The victim knows its attacker, but nothing is counted while the shooter's squad has no
    // record.
    EXPECT_EQ(statistics.sum(), 0);

    shooter->squad->xml = std::make_shared<WK_SquadXML>();
    shooter->squad->name = "Spitters";
    flyOut(WK_Bullet::fire(order));
    EXPECT_EQ(statistics.get("Spitters"), 5);

    // The shooter is gone before this shot lands. The damage still counts, making 3 * 5 = 15, but
    // no squad is credited.
    const Bullet orphan = WK_Bullet::fire(order);
    shooter->destroy();
    flyOut(orphan);
    EXPECT_EQ(victim->damageTaken.value, 15);
    EXPECT_EQ(statistics.sum(), 5);
}

TEST_F(Projectile, VirusShotKillsAndInfectsTheFirstHumanInEachDirection) {
    defineFastShot("InfectVirus");
    // The infected human rises as this character, so it has to be defined.
    define("CharZombie01");
    const Unit first = enter(Side::enemy, {280, 144});
    const Unit second = enter(Side::enemy, {340, 144});
    // This unit cannot be killed outright, but it still stops the shot flying west, which protects
    // the one behind it at 140.
    const Unit immune = enter(Side::enemy, {200, 144});
    immune->charXML->cannotInstantDeath = 1;
    const Unit shielded = enter(Side::enemy, {140, 144});
    // Lies 50 px right and 50 px up from the start, where none of the four straight shots passes.
    const Unit diagonal = enter(Side::enemy, {290, 94});

    WK_Bullet::fireVirus({7, 4}, {240, 144});
    EXPECT_EQ(world().bulletListPlayer.size(), 4);
    ASSERT_TRUE(runUntil([] { return !world().unitListPlayer.empty(); }, 90));
    EXPECT_EQ(first->health, 0);
    for (const Unit& unit : {second, immune, shielded, diagonal})
        EXPECT_EQ(unit->health, 100);
}

TEST_F(Projectile, UpgradedVirusAlsoFliesDiagonallyAndThroughPeopleAndWalls) {
    defineFastShot("InfectVirus");
    WK_Status& status = profile();
    status.virusDirectionLevel = status.penetratePeople = 1;
    // Blocks x from 320 to 352, between the units to be reached and the one at 400.
    wall({{10, 4}});
    const std::array reached{enter(Side::enemy, {260, 144}), enter(Side::enemy, {300, 144}),
                             enter(Side::enemy, {290, 94})};
    const Unit behindWall = enter(Side::enemy, {400, 144});
    const auto release = [] {
        WK_Bullet::fireVirus({7, 4}, {240, 144});
        // Goes through a copy, because each shot leaves the world's list when it ends.
        for (const Bullet& bullet : BulletList(world().bulletListPlayer))
            flyOut(bullet);
    };

    release();
    for (const Unit& unit : reached)
        EXPECT_EQ(unit->health, 0);
    EXPECT_EQ(behindWall->health, 100);
    status.penetrateWall = 1;
    release();
    EXPECT_EQ(behindWall->health, 0);
}

} // namespace
} // namespace game
