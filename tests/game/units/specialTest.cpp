/*
 * Places a hero with a chosen special on a test arena, runs its AI until the special is delivered,
 * and compares units, bullets or statistics with worked-out numbers. Targets that must be there
 * from the start are placed before enter() brings in the hero; runUntilDelivered() then drives the
 * frames. Dummies stand on the hero's own row, so their distance along x can be held directly
 * against range 100 and area 64. The ableToUseSpecial flag carries the timing: it rises when the
 * special is ready and falls once it is used.
 */
#include "support/Arena.h"

#include "game/ai/WK_EnemySoldierState.h"
#include "game/ai/WK_PlayerSoldierState.h"

namespace game {
namespace {

/// A hero with its real AI, which has to aim the special by itself.
class HeroSpecial : public Arena {
protected:
    static constexpr Point heroPosition{176, 144};

    static Point beside(double distance) { return {heroPosition.x + distance, heroPosition.y}; }

    void enter(const std::string& special, Side side, Stats stats = {}) {
        // insert() leaves a key that is already there alone, so a value passed in by a test wins
        // over the default listed here.
        stats.insert({{"specialName", special},
                      {"specialDelay", "33"},
                      {"specialRange", "100"},
                      {"specialArea", "64"},
                      {"specialDamage", "30"},
                      {"specialBullet", defineShot()->name},
                      {"specialChar", define("Minion")->name},
                      {"specialMultiplier", "0.5"},
                      {"moveSpeed", "0"}});
        const auto record = define("Hero", stats);
        record->isHero = 1;
        hero = muster({record}, side, heroPosition)->squadLeader;
    }

    void runUntilDelivered() {
        // A fatal assertion inside a helper ends only the helper, so a test goes on to its own
        // checks after a failure here.
        ASSERT_TRUE(runUntil([&] { return hero->ableToUseSpecial; }));
        // The special recharges in 33, so without this long delay it could be ready again, or be
        // used twice, before a test reads the results.
        hero->specialDelay = 60000;
        ASSERT_TRUE(runUntil([&] { return !hero->ableToUseSpecial; }));
    }

    std::shared_ptr<WK_Character> dummy(Side side, double distance) {
        return place(define("Dummy"), side, beside(distance));
    }

    std::shared_ptr<WK_Character> hero;
};

// The radius includes its edge: with area 64 the enemy at 64 drops from 100 to 70, while the one
// at 65 keeps 100. The ally at 10 is well inside and is spared.
TEST_F(HeroSpecial, AreaHurtsOpponentsWithinItsRadius) {
    const auto near = dummy(Side::enemy, 64), far = dummy(Side::enemy, 65), ally = dummy(Side::player, 10);
    enter("Area", Side::player);
    runUntilDelivered();
    tick();
    EXPECT_EQ(std::tuple(near->health, far->health, ally->health), std::tuple(70, 100, 100));
    EXPECT_EQ(profile().unitDamageList.get(hero->squad->name), 30);
}

TEST_F(HeroSpecial, AreaOfASquadWithoutARecordEntersNoStatistics) {
    dummy(Side::enemy, 50);
    enter("Area", Side::player);
    // The record goes only after enter() has built the squad from it, so the special is delivered
    // by a squad that has nothing to be listed under.
    hero->squad->xml = nullptr;
    runUntilDelivered();
    EXPECT_TRUE(profile().unitDamageList.empty());
}

TEST_F(HeroSpecial, TrapCarriesThePlainDamageAndNoTarget) {
    dummy(Side::enemy, -90);
    enter("Trap", Side::player, {{"specialInfection", "0.4"}});
    runUntilDelivered();
    const WK_Bullet& trap = *world().bulletListPlayer.at(0);
    EXPECT_EQ(std::tuple(trap.damage, trap.infectionChance, trap.direction.x), std::tuple(10, 0.4, 1));
    EXPECT_FALSE(trap.target);
}

TEST_F(HeroSpecial, RangeFiresAFanOfWhichOnlyTheFirstHomes) {
    const auto victim = dummy(Side::enemy, 90);
    enter("Range", Side::player, {{"specialTotal", "5"}});
    runUntilDelivered();
    const BulletList& fan = world().bulletListPlayer;
    ASSERT_EQ(fan.size(), 5);
    EXPECT_EQ(fan[0]->target, victim);
    // After the first shot at 0 degrees the others alternate outwards in steps of 20, odd indices
    // negative and even ones positive.
    for (const auto& [index, angle] : {std::pair(1, -20), {2, 20}, {3, -40}, {4, 40}}) {
        EXPECT_NEAR(fan[index]->direction.y, WK_Vec2::vectorTransform(angle, {1, 0}).y, 1e-9);
        EXPECT_EQ(fan[index]->damage, 30);
        EXPECT_FALSE(fan[index]->target);
    }
}

TEST_F(HeroSpecial, ChainTakesItsHopsFromTheHero) {
    dummy(Side::player, 90);
    enter("Chain", Side::enemy, {{"specialTotal", "7"}});
    runUntilDelivered();
    EXPECT_EQ(world().bulletListEnemy.at(0)->chainMax, 7);
}

// Healing adds 30: 10 becomes 40, and 90 stops at 100 instead of reaching 120. The third unit, at
// 80, is within range 100 but outside area 64, so it stays at 10.
TEST_F(HeroSpecial, HealStopsAtFullHealth) {
    const auto hurt = dummy(Side::enemy, 20), grazed = dummy(Side::enemy, 40), far = dummy(Side::enemy, 80);
    hurt->health = far->health = 10;
    grazed->health = 90;
    enter("Heal", Side::enemy);
    runUntilDelivered();
    EXPECT_EQ(std::tuple(hurt->health, grazed->health, far->health), std::tuple(40, 100, 10));
}

TEST_F(HeroSpecial, BuffWaitsUntilTheHeroIsHurtAndIncludesIt) {
    const auto ally = dummy(Side::player, 40);
    enter("Buff", Side::player, {{"specialBuffTime", "4000"}, {"specialDamageBuff", "2"}, {"specialArmorBuff", "3"}});
    // Sixty ticks are far more than the delay of 33 needs, so the unchanged damage shows that the
    // hero is holding the buff back.
    tick(60);
    EXPECT_EQ(ally->damage, 10);
    hero->health = 50;
    runUntilDelivered();
    EXPECT_EQ(std::tuple(hero->damage, ally->damage, ally->armor, ally->speed), std::tuple(20, 20, 3, 55));
}

// Half of speed 55 is 27.5, which is expected as 28, so the result is rounded and not cut off.
TEST_F(HeroSpecial, WeakenSlowsOpponents) {
    const auto victim = dummy(Side::enemy, 50), ally = dummy(Side::player, 10);
    enter("Weaken", Side::player,
          {{"specialBuffTime", "4000"}, {"specialSpeedBuff", "0.5"}, {"specialAttackSpeedBuff", "0.5"}});
    runUntilDelivered();
    EXPECT_EQ(std::tuple(victim->speed, victim->attackSpeed, ally->speed), std::tuple(28, 1000, 55));
}

TEST_F(HeroSpecial, ResurrectBringsTheSameUnitIntoTheHerosSquad) {
    const auto fallen = dummy(Side::player, 50);
    kill(*fallen);
    enter("Resurrect", Side::player);
    runUntilDelivered();
    EXPECT_EQ(world().unitListPlayer, (UnitList{hero, fallen}));
    EXPECT_EQ(hero->squad->squadArray, (UnitList{hero, fallen}));
    // The multiplier of 0.5 halves the usual damage of 10.
    EXPECT_EQ(fallen->damage, 5);
    EXPECT_TRUE(std::dynamic_pointer_cast<WK_PlayerSoldierState>(fallen->state));
}

TEST_F(HeroSpecial, RaiseUndeadReplacesTheBodyOrStaysReadyIfItHasGone) {
    const auto gone = dummy(Side::enemy, 30);
    kill(*gone);
    enter("RaiseUndead", Side::player);
    // The body is removed while attackDone is false, that is, after the hero has begun the special
    // but before it takes effect.
    ASSERT_TRUE(runUntil([&] { return !hero->attackDone; }));
    gone->destroy();
    ASSERT_TRUE(runUntil([&] { return hero->attackDone; }));
    EXPECT_TRUE(hero->ableToUseSpecial);
    EXPECT_EQ(world().unitListPlayer.size(), 1);

    tick(20);
    const auto body = dummy(Side::enemy, 50);
    kill(*body);
    runUntilDelivered();
    EXPECT_TRUE(body->isDestroyed());
    const WK_Character& raised = *hero->squad->squadArray.at(1);
    EXPECT_EQ(std::tuple(raised.name, raised.health, raised.position), std::tuple("Minion", 50, beside(50)));
}

// The tile (5, 5) on one side of the hero is blocked, so the minion has to appear at (5, 3) on the
// other. It joins the hero's squad with half of the usual 100 health.
TEST_F(HeroSpecial, SummonUsesTheFirstOpenSide) {
    enter("Summon", Side::enemy);
    world().map->setWalkable(5, 5, false);
    runUntilDelivered();
    const WK_Character& minion = *world().unitListEnemy.at(1);
    EXPECT_EQ(std::tuple(minion.currentTile, minion.health, minion.squad), std::tuple(IntPoint{5, 3}, 50, hero->squad));
    EXPECT_TRUE(std::dynamic_pointer_cast<WK_EnemySoldierState>(minion.state));
}

} // namespace
} // namespace game
