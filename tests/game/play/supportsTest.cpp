/*
 * Checks what a cast support does to units, corpses and buildings, and how long it goes on. The
 * fixture holds one plain spell at level 2, which the tests adjust before casting. Some tests deal
 * it directly through hit(), past RunningSupports; the others hand it to RunningSupports and move
 * time on with run(), counting updates up to a hit, a release or the end. The expected amounts
 * show the level's factor of 1.5.
 */
#include "game/level/WK_Building.h"
#include "game/play/RunningSupports.h"
#include "game/play/supportEffects.h"
#include "platform/audio/audio.h"
#include "platform/display/Strip.h"
#include "platform/overlay/inspection.h"
#include "support/Arena.h"

namespace game {
namespace {

using testing::ElementsAre;

// The spell's size of 64 is a diameter, so its circle round x 200 ends at 232: onTheEdge is just
// reached, and outside, one step further, is not.
constexpr Point centre{200, 140};
constexpr Point onTheEdge{232, 140};
constexpr Point outside{233, 140};

/// A support at level 2, which adds half to every amount.
class Supports : public Arena {
protected:
    Supports() {
        spell.name = "Test";
        spell.spellType = "normal";
        spell.target = "enemy";
        spell.size = 64;
        spell.times = 1;
        spell.levelMultiplier = 0.5;
        // The level is kept under the spell's name, so the two must match. At level 2 a multiplier
        // of 0.5 gives a factor of 1.5.
        profile().spellLevelList["Test"] = 2;
    }
    // Running supports are ended here, before the members and then the Arena base are destroyed.
    ~Supports() override { running.destroy(); }

    // Casts a clone, so that a test can change the spell between hits.
    std::shared_ptr<WK_SpellXML> hit() const {
        auto cast = spell.clone();
        cast->initialPos = centre;
        dealSpell(cast);
        return cast;
    }

    // Leaves a corpse by killing the leader of a new squad. The position is set before the death,
    // because the tests depend on which side of the circle's edge the corpse lies.
    std::shared_ptr<WK_Character> body(Side side, Point at = centre) const {
        auto unit = muster({person}, side, at)->squadLeader;
        unit->position = at;
        kill(*unit);
        return unit;
    }

    /// A picture that moves on by one frame in each update, and takes 15 off whoever it hits.
    void givePicture(const char* frames = "castGoo") {
        spell.clip = frames;
        spell.animationTime = 0;
        spell.damageUnit = 10;
    }

    // Each update passes 33, so 100 of them make up the 3300 of the trap's timer.
    void run(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame)
            running.update(33);
    }

    // Counts the strips among the layer's direct children; zero means that a support has taken its
    // picture away.
    static int pictures(const display::Node& layer) {
        return static_cast<int>(std::ranges::count_if(
            layer.children(), [](const auto& node) { return dynamic_cast<display::Strip*>(node.get()) != nullptr; }));
    }

    Record person = define("Person");
    WK_SpellXML spell;
    RunningSupports running;
};

TEST_F(Supports, AHitReachesItsSideInsideTheCircle) {
    const UnitList units{place(person, Side::enemy, onTheEdge), place(person, Side::enemy, outside),
                         place(person, Side::neutral, centre), place(person, Side::neutral, outside),
                         place(person, Side::player, centre)};
    const auto damageDealt = [&] {
        hit();
        std::vector<int> dealt;
        // Reading the damage also puts it back to zero, so each cast is judged by itself.
        for (const auto& unit : units)
            dealt.push_back(std::exchange(unit->damageTaken.value, 0));
        return dealt;
    };
    spell.damageUnit = 25;
    // 25 * 1.5 is 37.5, cut to 37. Neutral units in the circle are hit along with enemies.
    EXPECT_THAT(damageDealt(), ElementsAre(37, 0, 37, 0, 0));
    EXPECT_EQ(units[0]->takeDamageBySpellName, "Test");
    spell.global = 1;
    // A global spell reaches the enemy outside the circle, but the neutral unit out there still
    // takes nothing.
    EXPECT_THAT(damageDealt(), ElementsAre(37, 37, 37, 0, 0));
    spell.target = "player";
    spell.damageUnit = 0;
    spell.healUnit = 17;
    // Healing counts as negative damage: 17 * 1.5 is 25.5, cut to 25.
    EXPECT_THAT(damageDealt(), ElementsAre(0, 0, 0, 0, -25));
}

TEST_F(Supports, TimedEffectsScaleInTimeAndAmount) {
    const auto unit = place(person, Side::enemy, centre);
    spell.stunTime = 41;
    spell.speedTime = spell.attackSpeedTime = spell.armorPlusTime = spell.invincibleTime = 100;
    spell.speedMultiplier = spell.attackSpeedMultiplier = 2;
    spell.armorPlus = 4;
    spell.damageUnit = 10;
    hit();
    EXPECT_EQ(unit->stunEffectTime, 61);
    tick(4);
    // The multiplier grows with the level too: 2 * 1.5 is 3, and 3 * 55 is 165.
    EXPECT_EQ(unit->speed, 165);
    EXPECT_EQ(unit->attackSpeed, 167);
    EXPECT_EQ(unit->armor, 6);
    // The same cast dealt damage, which its own invincibility kept off.
    EXPECT_EQ(unit->health, unit->initialHealth);
    // The time of 100 grows to 150, which outlasts four ticks but not a fifth.
    tick(1);
    EXPECT_EQ(unit->speed, 55);
}

TEST_F(Supports, WhoeverAnInfectingHitKillsRises) {
    define("CharZombie01");
    muster({person}, Side::enemy, centre);
    spell.damageUnit = 500;
    spell.infectionChance = 1;
    hit();
    EXPECT_TRUE(runUntil([] { return world().unitListPlayer.size() == 1; }));
}

TEST_F(Supports, OnlyDestroyableBuildingsAreDamagedAndHealed) {
    struct Shed : WK_Building {
        Shed() : WK_Building({6, 4}) { initLayers(); }
    };
    for (const int destroyable : {1, 0}) {
        const auto shed = world().buildingListNeutral.emplace_back(std::make_shared<Shed>());
        shed->position = centre;
        shed->destroyable = destroyable;
    }
    spell.damageBuilding = 20;
    spell.healBuilding = 4;
    hit();
    // Damage and healing meet in one number: 20 * 1.5 less 4 * 1.5 is 30 - 6 = 24.
    EXPECT_EQ(world().buildingListNeutral[0]->damageTaken.value, 24);
    EXPECT_EQ(world().buildingListNeutral[1]->damageTaken.value, 0);
}

TEST_F(Supports, ResurrectionGivesAThirdOfTheStatsPerLevel) {
    const auto near = body(Side::player);
    const auto far = body(Side::player, outside);
    spell.target = "player";
    spell.resurrect = 1;
    spell.maxLevel = 10;
    hit();
    EXPECT_THAT(world().unitListPlayer, ElementsAre(near));
    EXPECT_THAT(world().dyingListPlayer, ElementsAre(far));
    // Level 2 gives two thirds of 55, about 36.7; the tolerance of 1 leaves room for rounding.
    EXPECT_NEAR(near->speed, 55 * 2 / 3.0, 1);
    EXPECT_EQ(near->squad->squadLeader, near);
}

TEST_F(Supports, CorpsesRiseAsOneArmyThatIsNamedOnlyWithAPlayerCorpse) {
    spell.raiseArmy = define("Ghoul")->name;
    body(Side::enemy);
    body(Side::enemy, onTheEdge);
    hit();
    const UnitList& army = world().unitListPlayer;
    ASSERT_EQ(army.size(), 2);
    EXPECT_TRUE(world().dyingListEnemy.empty());
    // The corpse that was added last rises first and leads the squad.
    EXPECT_EQ(army[0]->position, onTheEdge);
    EXPECT_EQ(army[0]->ownedBy, Side::player);
    EXPECT_EQ(army[1]->squad->squadLeader, army[0]);
    EXPECT_EQ(army[0]->squad->xml, nullptr);

    body(Side::player);
    body(Side::enemy);
    hit();
    EXPECT_EQ(army.back()->squad->name, "Raised Army");
}

TEST_F(Supports, ASummonedSquadComesAtTheSupportsLevelAndIsNotCounted) {
    // The record needs a second level for the summoned units to take.
    person->levels.push_back(person->levels.front());
    world().allSquads.add(squadOf({person, person}));
    spell.summon = "Person Squad";
    hit();
    ASSERT_EQ(world().unitListPlayer.size(), 2);
    EXPECT_EQ(world().unitListPlayer[0]->level, 2);
    EXPECT_EQ(WK_World::squadCounter, 0);
}

TEST_F(Supports, ASupportWithoutASoundIsSilent) {
    std::vector<std::string> sounds;
    const Handle listening = audio::onPlay().connect([&](std::string_view name, double) { sounds.emplace_back(name); });
    hit();
    spell.sfx = "ExploSound";
    hit();
    EXPECT_THAT(sounds, ElementsAre("ExploSound"));
}

TEST_F(Supports, EachKindOfPictureHitsAsOftenAsItSaysAndEnds) {
    const auto unit = place(person, Side::enemy, centre);
    struct Case {
        const char* clip;
        int times, loopFrameEnd, randomPos, firstHit;
    };
    // The first hit comes in the first update without a picture, and otherwise waits for frame 2.
    // The cases with a clip play it once, repeat it with randomPos, loop it between frames 2 and
    // 5, or have no hits at all.
    for (const Case& test : {Case{"", 3, 0, 0, 1}, Case{"castGoo", 1, 0, 0, 2}, Case{"castGoo", 3, 0, 1, 2},
                             Case{"castGoo", 3, 5, 0, 2}, Case{"castGoo", 0, 0, 0, 2}}) {
        givePicture(test.clip);
        spell.hitFrame = spell.loopFrameStart = 2;
        spell.times = test.times;
        spell.loopFrameEnd = test.loopFrameEnd;
        spell.randomPos = test.randomPos;
        unit->damageTaken = {};
        running.castNormal(spell, centre);
        // Stops one update short of the first hit, which for the empty clip means no update at
        // all.
        run(test.firstHit - 1);
        EXPECT_EQ(unit->damageTaken.value, 0);
        run();
        EXPECT_EQ(unit->damageTaken.value, test.times > 0 ? 15 : 0);
        run(200);
        // Three times gives 45. The 200 updates run well past the end, so a surplus hit would
        // show.
        EXPECT_EQ(unit->damageTaken.value, test.times * 15);
        EXPECT_EQ(pictures(*world().layerDynamicObjects), 0);
    }
}

TEST_F(Supports, NothingRunsWhileTimeStandsStill) {
    const auto unit = place(person, Side::enemy, centre);
    spell.damageUnit = 10;
    running.castNormal(spell, centre);
    world().timeMultiplier = 0;
    run(5);
    EXPECT_EQ(unit->damageTaken.value, 0);
}

TEST_F(Supports, ALureCatchesLatecomersAndReleasesEveryoneAtItsEnd) {
    const auto early = place(person, Side::enemy, centre);
    const auto late = place(person, Side::enemy, outside);
    givePicture();
    spell.attract = 1;
    running.castNormal(spell, centre);
    run();
    EXPECT_TRUE(early->attractiveTarget);
    EXPECT_FALSE(late->attractiveTarget);
    // The lure looks for units again in later updates, so one that comes within reach after the
    // cast is still caught.
    late->position = onTheEdge;
    run();
    EXPECT_TRUE(late->attractiveTarget);
    run(100);
    EXPECT_FALSE(early->attractiveTarget || late->attractiveTarget);
}

TEST_F(Supports, ATrapGoesOffUnderAHumanOrByItsTimer) {
    givePicture("castTrap");
    spell.spellType = "trap";
    spell.hitFrame = 1;
    spell.totalSmallTrap = 2;
    spell.collisionArea = 32;
    spell.trapDuration = 3300;
    const auto human = place(person, Side::enemy, onTheEdge);
    place(person, Side::player, centre);

    running.castTraps(spell, centre, 0);
    // 99 updates make 3267, just short of 3300. Neither the player's unit on the trap nor the
    // human 32 away sets it off.
    run(99);
    EXPECT_EQ(human->damageTaken.value, 0);
    run();
    // The two small traps deal 15 each.
    EXPECT_EQ(human->damageTaken.value, 30);
    run(50);
    EXPECT_EQ(pictures(*world().layerBehindDynamicObjects), 0);

    // The human is now 16 from the trap, half its collisionArea, and sets it off long before the
    // timer. The new 30 comes on top of the earlier 30.
    running.castTraps(spell, {onTheEdge.x - 16, onTheEdge.y}, 0);
    run(2);
    EXPECT_EQ(human->damageTaken.value, 60);
}

TEST_F(Supports, AChainHurtsNobody) {
    const UnitList units{place(person, Side::enemy, centre), place(person, Side::enemy, centre)};
    spell.damageUnit = 10;
    running.castChain(spell, centre);
    run(30);
    EXPECT_EQ(units[0]->damageTaken.value + units[1]->damageTaken.value, 0);
}

TEST_F(Supports, AFlashCoversTheScreenAndTakesThePlaceOfAnEarlierOne) {
    givePicture();
    spell.globalEffect = "FlashNuke";
    running.castNormal(spell, centre);
    running.castNormal(spell, centre);
    run();
    ASSERT_TRUE(overlay::findInstance("FlashNuke"));
    EXPECT_NEAR(overlay::findInstance("FlashNuke")->width(), WK_World::stageScreenWidth, 0.01);
    run(100);
    // An earlier flash left behind by the second cast could still be found under this name.
    EXPECT_FALSE(overlay::findInstance("FlashNuke"));
}

} // namespace
} // namespace game
