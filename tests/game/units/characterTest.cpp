/*
 * Follows a single character from its record through bonuses, effects, movement and attacks to
 * death, infection and revival. The tests place units in the shared Arena, change fields directly
 * and advance the game with tick, often in steps of 100 ms, so that durations can be counted in
 * ticks. Damage is collected first and settled on a later update, which is why health is read
 * after a tick. Units under attack tests get a simple state that keeps attacking, and the profile
 * is checked for what a death earns or costs.
 */
#include "support/Arena.h"

#include "game/data/WK_SpellXML.h"
#include "game/effects/WK_ChatBalloonNative.h"
#include "game/effects/WK_CoinMagnet.h"
#include "platform/overlay/Clip.h"

namespace game {
namespace {

using Character = Arena;

TEST_F(Character, HumansGrowWithTheEndlessWaveAndThenTheDifficulty) {
    const auto record = define("Guard", {{"health", "800"}, {"damage", "20"}, {"armor", "6"}, {"attackRange", "0"}});
    record->race = "human";
    WK_World::difficulties[2].healthMultiplier = WK_World::difficulties[2].damageMultiplier = 1.3;
    WK_World::difficulty = Difficulty::hard;
    WK_World::endlessMultiplierDifficulty = 0.5;

    WK_Character human({}, Side::enemy);
    human.copyDataFromXML(record, 5);
    // The wave adds half and the difficulty then multiplies by 1.3: health 800 * 1.5 * 1.3 = 1560
    // and damage 20 * 1.5 * 1.3 = 39. Armor grows with the wave alone, 6 * 1.5 = 9.
    EXPECT_EQ(std::tuple(human.level, human.health, human.damage, human.armor), std::tuple(1, 1560, 39, 9));
    // A range of 0 in the record is replaced by the unit's own size.
    EXPECT_EQ(human.attackRange, record->size);

    record->race = "undead";
    const auto zombie = place(record, Side::player);
    EXPECT_EQ(std::tuple(zombie->health, zombie->damage, zombie->armor), std::tuple(800, 20, 6));
}

TEST_F(Character, UpgradeBonusesReplaceEachOther) {
    profile().bonusSpeed = 5.5;
    profile().bonusDamage = profile().bonusUnitHealth = 4;
    profile().bonusAttackSpeed = 0.1;
    profile().bonusInfectionChance = 0.06;
    const auto zombie = place(define("Biter", {{"infection", "0.3"}}), Side::player);
    zombie->setOwnedBy(Side::player);
    // Speed is 55 + 5.5 rounded to 61, damage and health gain 4 each, and the attack interval
    // shrinks by a tenth, from 500 to 450.
    EXPECT_EQ(std::tuple(zombie->speed, zombie->damage, zombie->health, zombie->attackSpeed),
              std::tuple(61, 14, 104, 450));
    EXPECT_DOUBLE_EQ(zombie->infection, 0.36);

    profile().resetBonus();
    // Taking ownership again works from the record's values and not from the current ones. So
    // bonuses do not pile up, and clearing them brings back the plain stats.
    zombie->setOwnedBy(Side::player);
    EXPECT_EQ(std::tuple(zombie->speed, zombie->damage, zombie->health), std::tuple(55, 10, 100));
    EXPECT_DOUBLE_EQ(zombie->infection, 0.3);
}

TEST_F(Character, ArmorCountsOnceAFrameAndLetsOnePointThrough) {
    const auto unit = place(define("Tank", {{"armor", "6"}}), Side::enemy);
    // The hits of one call are settled together by the single tick, as if they had landed in the
    // same frame.
    const auto healthAfter = [&](std::initializer_list<int> hits) {
        for (const int hit : hits)
            unit->addDamage(hit, Side::player);
        tick();
        return unit->health;
    };
    // The sum counts: 15 - 6 = 9. If armor were taken from each hit, every 5 would be cut to the
    // minimum of 1 and the health would be 97.
    EXPECT_EQ(healthAfter({5, 5, 5}), 91);
    // Armor 6 outweighs a hit of 5, but one point still gets through.
    EXPECT_EQ(healthAfter({5}), 90);
    unit->effectInvincible(1000);
    EXPECT_EQ(healthAfter({500}), 90);
    // Negative damage heals even during invincibility, and 90 + 30 stops at the full 100.
    EXPECT_EQ(healthAfter({-30}), 100);
}

TEST_F(Character, TheHealthBarShowsForTwoSecondsAfterTheLastHit) {
    const auto unit = place(define("Victim"), Side::enemy);
    unit->addDamage(10, Side::player);
    tick(16, 100);
    // This hit comes 1600 ms after the first and restarts the time. Counted from the first hit,
    // the bar would be gone long before the twenty ticks below are over.
    unit->addDamage(57, Side::player);
    tick(20, 100);
    EXPECT_TRUE(unit->layerHealth->visible);
    // The last child is the part that shrinks with the health; at 33 of 100 it is 6 wide.
    EXPECT_EQ(unit->layerHealth->children().back()->width(), 6);
    tick(1, 100);
    EXPECT_FALSE(unit->layerHealth->visible);
}

TEST_F(Character, EffectsReplaceTheirOwnKindAndEndOnTheBaseStats) {
    const auto unit = place(define("Victim", {{"armor", "3"}}), Side::enemy);
    unit->effectMovementSpeed(5000, 1.5);
    EXPECT_EQ(unit->speed, 83);
    // The new factor applies to the base speed: 55 * 0.5 = 27.5, rounded to 28. Built on the
    // running effect it would have started from 83.
    unit->effectMovementSpeed(300, 0.5);
    unit->effectAttackSpeed(600, 0.5);
    // A factor of 0 is ignored and the running effect stays, since the interval is divided by the
    // factor: 500 / 0.5 = 1000.
    unit->effectAttackSpeed(600, 0);
    unit->effectDamagePlus(600, 1.25);
    unit->effectArmorPlus(600, 2.7);
    const auto stats = [&] {
        return std::tuple(unit->speed, unit->attackSpeed, unit->damage, unit->armor,
                          unit->layerEffect->children().size());
    };
    // Damage 12.5 rounds up to 13, while armor 3 + 2.7 is cut to 5. The final 4 is one picture for
    // each kind of effect, although six effects were started.
    EXPECT_EQ(stats(), std::tuple(28, 1000, 13, 5, 4));
    tick(3, 100);
    // The speed returns to the base 55. The first effect, meant to last 5000 ms, was replaced for
    // good and does not resume.
    EXPECT_EQ(stats(), std::tuple(55, 1000, 13, 5, 3));
    tick(3, 100);
    EXPECT_EQ(stats(), std::tuple(55, 500, 10, 3, 0));
}

TEST_F(Character, PanicSpeedCountsOnceWhateverHappensInBetween) {
    const auto unit = place(define("Coward"), Side::enemy);
    for (int round = 0; round < 3; ++round) {
        unit->panic();
        unit->idle();
    }
    unit->panic();
    unit->animateWalk();
    // Panic adds 20 to the base 55. If each of the four calls had added its share, the speed would
    // be 135.
    EXPECT_EQ(unit->currentSpeed(), 75);
    unit->effectMovementSpeed(33, 2);
    // The effect doubles the base alone, and panic comes on top: 55 * 2 + 20 = 130.
    EXPECT_EQ(unit->currentSpeed(), 130);
    tick();
    // Walking with true ends the panic, so the plain base speed is left after the short effect has
    // run out in the tick above.
    unit->animateWalk(true);
    EXPECT_EQ(unit->currentSpeed(), 55);
}

TEST_F(Character, HeadingFollowsTheDirectionAndEastMirrorsWest) {
    const auto unit = place(define("Walker"), Side::enemy);
    // The second and third directions lie on either side of the diagonal, where the larger
    // component changes from x to y. East comes last because the mirroring is checked after the
    // loop.
    const std::pair<WK_Vec2, Heading> turns[] = {
        {{0.99, -0.1}, Heading::north}, {{0.71, 0.7}, Heading::north}, {{0.69, 0.72}, Heading::south},
        {{-0.99, 0.1}, Heading::west},  {{1, 0}, Heading::east},
    };
    std::map<Heading, Rect> shown;
    for (const auto& [direction, heading] : turns) {
        unit->direction = direction;
        tick();
        EXPECT_EQ(unit->heading, heading) << direction.x;
        const auto& strips = unit->layerImage->children();
        ASSERT_EQ(std::ranges::count_if(strips, [](const auto& strip) { return strip->visible; }), 1);
        shown[heading] = strips.back()->bounds();
    }
    // Four headings share three strips: east reuses the west strip with scaleX -1, and both must
    // cover the same bounds.
    EXPECT_EQ(unit->layerImage->children().size(), 3);
    EXPECT_EQ(unit->layerImage->children().back()->scaleX, -1);
    EXPECT_EQ(shown[Heading::east], shown[Heading::west]);
}

TEST_F(Character, WallsRefuseStepsAndPushGoalsBack) {
    const auto unit = place(define("Walker"), Side::player, {80, 80});
    unit->state = std::make_shared<Mindless>(*unit);
    world().map->setWalkable(5, 2, false);
    // The point lies in the blocked tile 5, 2. The goal moves back to the centre of the tile
    // before it, 4 * 32 + 16 = 144 and 2 * 32 + 16 = 80, but the call still reports failure.
    EXPECT_FALSE(unit->moveTo({170, 70}));
    EXPECT_EQ(unit->targetedPosition, (Point{144, 80}));
    // Off the map there is no tile to fall back to, so the unit keeps its own tile as goal.
    EXPECT_FALSE(unit->moveTo({-5, 70}));
    EXPECT_EQ(unit->goalTile, unit->currentTile);

    unit->direction = {1, 0};
    // The step would end at x = 170, inside the wall, and is refused as a whole instead of being
    // shortened.
    unit->moveForward(90);
    EXPECT_EQ(unit->position, (Point{80, 80}));

    world().map->setCost(2, 1, 5);
    EXPECT_TRUE(unit->goToNeighbourTile());
    // From tile 2, 2 the choice lies beside the direction of travel and not ahead. Tile 2, 1 was
    // made expensive, so the other side is taken.
    EXPECT_EQ(unit->goalTile, (IntPoint{2, 3}));
    unit->direction = {0, 1};
    EXPECT_TRUE(unit->goToNeighbourTile());
    EXPECT_EQ(unit->goalTile, (IntPoint{1, 2}));
}

TEST_F(Character, StandsInOneAreaListAndDiesOffTheGrid) {
    const auto unit = place(define("Walker"), Side::enemy, {90, 10});
    tick(2);
    EXPECT_EQ(world().unitListAreaEnemy[0], UnitList{unit});
    // Between x = 90 and x = 100 the unit crosses from the first area to the second, and it must
    // leave the old list as it enters the new one.
    unit->position.x = 100;
    tick();
    EXPECT_TRUE(world().unitListAreaEnemy[0].empty());
    EXPECT_EQ(world().unitListAreaEnemy[1], UnitList{unit});
    unit->position.y = -40;
    tick();
    EXPECT_TRUE(world().unitListAreaEnemy[1].empty());
    // Leaving the grid kills the unit, but it is still filed under the area it was last in, since
    // a position off the grid has none.
    EXPECT_EQ(world().dyingListAreaEnemy[1], UnitList{unit});
}

TEST_F(Character, TheSpawnDanceFreezesEverybodyElse) {
    const auto bystander = place(define("Bystander"), Side::enemy);
    const auto dancer = define("Dancer");
    dancer->animateOnSpawn = "pellickDance";
    place(dancer, Side::player);
    bystander->addDamage(10, Side::player);
    // The hit waits during the dance and is settled on the 48th tick, when the bystander is
    // updated again.
    tick(47, 100);
    EXPECT_EQ(bystander->health, 100);
    tick(1, 100);
    EXPECT_EQ(bystander->health, 90);

    place(dancer, Side::player);
    // The dancer is removed in the middle of its dance, so the clearing itself has to reset the
    // marker; no dancer is left to do it.
    WK_Updater::getInstance().destroyAll();
    EXPECT_EQ(world().someoneSpawningAnimation, "");
}

TEST_F(Character, AHerosGreetingFollowsTheCameraAndEndsEvenIfTheHeroDoesNotLead) {
    const auto chat = std::make_shared<WK_ChatXML>();
    chat->name = "Greetings";
    chat->summon.push_back({"", {{"text", "Hello"}, {"chatTime", "1000"}}});
    world().parser->chatParser.things.add(chat);
    const auto record = define("Hero");
    record->isHero = 1;
    record->chat = chat->name;
    WK_World::levelScale = 2;
    world().layerInGame->moveTo({-10, -20});

    // The pointer returned by place is dropped here, so the reference relies on the world keeping
    // the unit and its balloon alive.
    const overlay::Clip& balloon = *place(record, Side::player, {80, 90})->balloonChat->clip;
    tick();
    EXPECT_TRUE(balloon.visible);
    // The world point is scaled and then shifted by the layer: 80 * 2 - 10 = 150 across and 90 * 2
    // - 20 = 140 plus 20 less...
    EXPECT_EQ(balloon.position(), (Point{150, 100}));
    EXPECT_TRUE(runUntil([&] { return !balloon.visible; }, 500));
}

TEST_F(Character, AnAttackLandsOnceOnItsHitFrameAndThenCoolsDown) {
    for (const auto& [attackType, hitTimes] :
         {std::pair("shoot", std::vector{3, 11}), std::pair("throw", std::vector{4, 12})}) {
        const auto record = define("Hitter");
        record->attackType = attackType;
        const auto victim = place(define("Victim"), Side::enemy);
        const auto attacker = place(record, Side::player);
        attacker->nearestTarget = victim;
        attacker->state = std::make_shared<Relentless>(*attacker);

        std::vector<int> hits;
        for (int step = 1; step <= 12; ++step) {
            tick(1, 100);
            // The damage is seen between the hit and the update that settles it. Two neighbouring
            // step numbers in the list would mean that one swing had hit twice.
            if (victim->damageTaken.value != 0)
                hits.push_back(step);
        }
        // The hit frame depends on the attack type, but both types repeat after eight ticks, or
        // 800 ms.
        EXPECT_EQ(hits, hitTimes) << attackType;
    }
}

TEST_F(Character, AStunHoldsTheCooldownButNotTheDelayOfASpecial) {
    const auto record = define("Hero", {{"specialDelay", "800"}});
    record->isHero = 1;
    const auto hero = place(record, Side::player);
    hero->ableToAttack = false;
    hero->effectStun(1000);
    tick(8, 100);
    // The delay of 800 ms has run out in eight ticks although the stun lasts 1000 ms, so it was
    // not held.
    EXPECT_TRUE(hero->ableToUseSpecial);
    tick(5, 100);
    EXPECT_FALSE(hero->ableToAttack);
    tick(1, 100);
    // The cooldown ends on the 14th tick. This fits 500 ms that begin to count on the tenth tick,
    // as the stun runs out.
    EXPECT_TRUE(hero->ableToAttack);
}

TEST_F(Character, ShootersHitDirectlyWhileTheirSideHasFiveShotsInFlight) {
    const auto record = define("Gunner", {{"totalBullets", "5"}});
    record->bulletName = defineShot()->name;
    // The victim stands far off, so the first five bullets are still flying when the second attack
    // comes.
    const auto victim = place(define("Victim"), Side::player, {400, 80});
    const auto gunner = place(record, Side::enemy);
    gunner->nearestTarget = victim;
    gunner->state = std::make_shared<Relentless>(*gunner);
    tick(4, 100);
    EXPECT_EQ(world().bulletListEnemy.size(), 5);
    EXPECT_EQ(victim->health, 100);
    tick(8, 100);
    EXPECT_EQ(world().bulletListEnemy.size(), 5);
    // The second attack adds no bullets because five are already in flight. It takes its 10 points
    // from the victim directly.
    EXPECT_EQ(victim->health, 90);
}

TEST_F(Character, AnEmptyMagazineHoldsTheAttackForTheReloadTime) {
    const auto record = define("Gunner", {{"ammo", "1"}, {"reloadTime", "2000"}});
    record->bulletName = defineShot()->name;
    const auto gunner = place(record, Side::enemy);
    gunner->nearestTarget = place(define("Victim"), Side::player, {400, 80});
    gunner->state = std::make_shared<Relentless>(*gunner);
    tick(22, 100);
    EXPECT_TRUE(gunner->reloading);
    tick(10, 100);
    // Without the reload the second shot would have come eight ticks after the first, so a single
    // bullet after 32 ticks shows that the attack was held.
    EXPECT_EQ(world().bulletListEnemy.size(), 1);
    tick(1, 100);
    EXPECT_EQ(world().bulletListEnemy.size(), 2);
}

TEST_F(Character, AHealersHitOnlyHeals) {
    const auto record = define("Nurse", {{"damage", "-30"}});
    record->isHealer = 1;
    const auto patient = place(define("Patient"), Side::enemy);
    const auto nurse = place(record, Side::enemy);
    patient->health = 80;
    nurse->nearestTarget = patient;
    nurse->state = std::make_shared<Relentless>(*nurse);
    tick(4, 100);
    // The damage of -30 would bring the patient to 110, but health stops at 100.
    EXPECT_EQ(patient->health, 100);
}

TEST_F(Character, AKillPaysAndCountsTheSquadWithItsLastMember) {
    const auto squad = muster({define("Captain", {{"goldGained", "50"}}), define("Guard")}, Side::enemy);
    // The copy keeps both units and their order, whatever the deaths do to the squad's own array.
    const UnitList members = squad->squadArray;
    members[1]->takeDamageBySpellName = "Meteor";
    kill(*members[1]);
    EXPECT_TRUE(profile().killedSquads.empty());
    // The captain leads and is therefore members[1]. Its coin is worth the 50 of its record plus 0
    // to 9.
    EXPECT_THAT(WK_CoinMagnet::coins.at(0)->objects.at(0)->point, testing::AllOf(testing::Ge(50), testing::Le(59)));

    members[0]->takeDamageBySpellName = "Meteor";
    kill(*members[0]);
    EXPECT_EQ(profile().counterKills, 2);
    // The squad and the spell are credited with the last member, while the kill counter has gone
    // up for each one.
    EXPECT_EQ(profile().killedSquads.get(squad->name), 1);
    EXPECT_EQ(profile().killedSquadsWithSpell.get("Meteor"), 1);
}

TEST_F(Character, OnlyThePlayersWipedOutHeroSquadsAreStruckFromTheHeroList) {
    const auto hero = define("Hero");
    const auto playerSquad = muster({hero, define("Follower")}, Side::player);
    playerSquad->xml->isHero = 1;
    const auto enemySquad = muster({define("Champion")}, Side::enemy, {300, 200});
    enemySquad->xml->isHero = 1;

    const UnitList members = playerSquad->squadArray;
    kill(*members[1]);
    EXPECT_TRUE(profile().heroList.empty());
    kill(*members[0]);
    kill(*enemySquad->squadArray.front());
    // The entry starts from nothing and goes down to -1, so the list records a change and not a
    // stock. The enemy's hero squad leaves no entry.
    EXPECT_EQ(profile().heroList, (NameCounts{{playerSquad->name, -1}}));
}

TEST_F(Character, AnExplodingZombieBurstsWhenItsLifeSpanIsOver) {
    const auto record = define("Bomb");
    record->lifeSpan = 8;
    record->explode = 1;
    profile().bonusLifeSpan = 2;
    const auto bomb = place(record, Side::player, {200, 140});
    // The life span of 8 seconds and the bonus of 2 make 100 ticks, so the unit must still live
    // after 99.
    tick(99, 100);
    EXPECT_FALSE(bomb->die);
    tick(1, 100);
    EXPECT_EQ(world().bulletListPlayer.size(), 4);
    EXPECT_EQ(profile().counterUnitLost, 1);
}

/// Who touched a body, and whether it then rises.
struct InfectionCase {
    const char* name;
    // The biter's chance to infect. Empty means that the biter is destroyed before the body is
    // judged, while 0 leaves it in place but not as a source.
    std::optional<double> attacker;
    bool attackerDestroyed = false;
    bool virus = false;
    bool spell = false;
    int zombies = 0;
    bool rises = false;
};

TEST_F(Character, TheFirstSourceOfInfectionDecidesWhetherABodyRises) {
    // Not zero, so the bite counts as a source, yet so small that it practically never succeeds.
    // This shows that a failed first source is not followed by a try with the next.
    constexpr double hopeless = 1e-12;
    const InfectionCase cases[] = {
        {"no source", 0, false, false, false, 0, false},
        {"bite", 1, false, false, false, 0, true},
        {"virus", 0, false, true, false, 0, true},
        {"support", {}, false, false, true, 0, true},
        {"a weak bite comes before the virus", hopeless, false, true, true, 0, false},
        {"a destroyed biter does not count", hopeless, true, true, false, 0, true},
        {"forty zombies", {}, false, true, false, 40, true},
        {"forty-one zombies", {}, false, true, false, 41, false},
    };
    const auto risen = define("Risen");
    const auto human = define("Human");
    human->infectedInto = risen->name;
    for (const InfectionCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Zombies left from the case before would count towards the limit that the last two cases
        // test.
        WK_Updater::getInstance().destroyAll();
        profile().counterInfected = 0;
        const auto body = place(human, Side::enemy, {70, 90});
        const auto biter = place(define("Biter"), Side::player);
        biter->infection = test.attacker.value_or(0);
        body->lastAttacker = biter;
        if (test.attackerDestroyed || !test.attacker)
            biter->destroy();
        if (test.virus) {
            body->lastBullet = std::make_shared<WK_Bullet>();
            body->lastBullet->infectionChance = 1;
        }
        if (test.spell) {
            body->lastSpell = std::make_shared<WK_SpellXML>();
            body->lastSpell->infectionChance = 1;
        }
        kill(*body);
        // The crowd joins after the death but before updateWhenDied, where the rising is decided.
        // At 40 zombies the body still rises and at 41 it does not; the biter is destroyed in both
        // cases and does not count.
        for (int i = 0; i < test.zombies; ++i)
            place(define("Crowd"), Side::player);
        body->updateWhenDied(1000);

        EXPECT_TRUE(body->isDestroyed());
        ASSERT_EQ(profile().counterInfected, test.rises ? 1 : 0);
        if (!test.rises)
            continue;
        // The newest unit is at the end of the list. It rises where the body lay and leads a squad
        // of its own.
        const auto zombie = world().unitListPlayer.back();
        EXPECT_EQ(zombie->charXML, risen);
        EXPECT_EQ(zombie->position, (Point{70, 90}));
        EXPECT_EQ(zombie->squad->squadLeader, zombie);
    }
}

TEST_F(Character, AThrowersVictimFliesOffWithoutRisingUnlessTheThrowerIsGone) {
    // A chance of 1 would infect any ordinary victim, so the counter staying at 0 below is due to
    // the throw.
    const auto record = define("Giant", {{"infection", "1"}});
    record->charType = "thrower";
    const auto giant = place(record, Side::player);
    const auto victim = place(define("Victim"), Side::enemy);
    victim->lastAttacker = giant;
    kill(*victim);
    // The thrown body moves to another layer for its flight.
    EXPECT_EQ(victim->layerRoot->parent(), world().layerBehindFrontMenu.get());
    tick(200);
    EXPECT_TRUE(victim->isDestroyed());
    EXPECT_EQ(profile().counterInfected, 0);

    const auto lateVictim = place(define("Victim"), Side::enemy);
    lateVictim->lastAttacker = giant;
    giant->destroy();
    kill(*lateVictim);
    // The thrower was destroyed before the kill, so this victim is not thrown.
    EXPECT_FALSE(lateVictim->isBeingThrown);
}

TEST_F(Character, AResurrectedUnitStartsAfreshEvenIfItDiedOfAgeInMidFlight) {
    const auto thrower = define("Giant");
    thrower->charType = "thrower";
    const auto record = define("Mayfly");
    record->lifeSpan = 1;
    profile().totalFinishedTheGame = 2;
    const auto unit = place(record, Side::enemy, {200, 140});
    unit->lastAttacker = place(thrower, Side::player);
    // The unit dies of age after 1000 ms, and two more ticks leave it in the middle of its flight.
    tick(12, 100);
    ASSERT_TRUE(unit->isBeingThrown && !unit->isDestroyed());

    unit->resurrect(0.5);
    // The test returns the unit to the list of living enemies itself, next to the revival.
    world().unitListEnemy.push_back(unit);
    tick(5, 100);
    EXPECT_FALSE(unit->die);
    EXPECT_TRUE(world().dyingListEnemy.empty());
    EXPECT_EQ(unit->layerRoot->parent(), world().layerDynamicObjects.get());
    EXPECT_EQ(std::pair(unit->layerRoot->scaleX, unit->layerRoot->rotation), std::pair(1.0, 0.0));
    // The factor 0.5 halves speed and damage and doubles the attack interval to 1000. The speed
    // stays at 27.5 without rounding.
    EXPECT_EQ(std::tuple(unit->speed, unit->damage, unit->attackSpeed, unit->health), std::tuple(27.5, 5, 1000, 140));

    tick(5, 100);
    // The life span of one second starts again at the revival, so the unit lives through the first
    // five ticks and dies of age after ten.
    EXPECT_EQ(world().dyingListEnemy, UnitList{unit});
    // The thrower is still alive, but the revived unit no longer has it as its last attacker, so
    // this death is not a throw.
    EXPECT_FALSE(unit->isBeingThrown);
}

} // namespace
} // namespace game
