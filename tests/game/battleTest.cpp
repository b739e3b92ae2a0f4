/*
 * Plays long battles on one level and checks what comes out of them: the events of an outbreak,
 * the same course for the same seed, and steady memory use. A `Battle` object must exist before
 * the helpers are used, because they work on the global world. `brawl` advances the battle by one
 * frame after topping up both sides, while the first test mixes its own forces so that particular
 * events are bound to occur.
 */
#include "support/Battle.h"

#include "game/core/WK_NativeOverlay.h"
#include "game/effects/WK_ChatBalloonNative.h"
#include "game/effects/WK_CoinMagnet.h"
#include "game/level/WK_Building.h"
#include "platform/display/Image.h"
#include "platform/overlay/Clip.h"

#include <gmock/gmock.h>
#include <malloc.h>

namespace game {
namespace {

// The game runs at 30 frames a second, so a minute is 1800 frames.
constexpr int framesPerMinute = 60 * 30;
constexpr const char* city = "LevelSeoul";

SquadRecords squads(std::initializer_list<const char*> names) {
    SquadRecords records;
    for (const char* name : names)
        records.push_back(world().allSquads.find(name));
    return records;
}

void releaseVirusOn(const WK_Character& human) {
    WK_Bullet::fireVirus(human.currentTile, human.position);
}

// False when no human is left, since there is nobody to meet the condition.
bool anyHuman(auto condition) {
    return std::ranges::any_of(world().unitListEnemy, [&](const auto& human) { return condition(*human); });
}

std::size_t heapInUse() {
    // Large blocks that malloc maps separately are missing from `uordblks`, so `hblkhd` is added
    // to count them as well.
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// Every squad of both sides gets its turn, heroes included, and the virus strikes every ten seconds.
void brawl(Battle& battle, int frame) {
    Battle::reinforce(Side::enemy, world().humanSquads, 30);
    if (frame % 20 == 0)
        Battle::reinforce(Side::player, world().undeadSquads, 18);
    // The list may be empty when the strike is due, and `front` needs an element.
    if (frame % 300 == 0 && !world().unitListEnemy.empty())
        releaseVirusOn(*world().unitListEnemy.front());
    battle.step();
}

TEST(Battle, AnOutbreakRunsItsCourse) {
    Battle battle(city);
    const WK_Status& profile = *world().playerStatus;
    // Kept from before the fighting, so that the comparison further down shows whether the battle
    // left marks on the streets.
    const auto cleanStreets = world().layerBitmapBackground->texture().toBitmap();

    battle.step(60);
    ASSERT_EQ(WK_World::squadCounter, WK_World::squadMax);
    // The number is the size the side is filled up to. One more than the present size adds a
    // single civilian, which is then the last in the list.
    Battle::reinforce(Side::enemy, squads({"Male Civilian 01"}), world().unitListEnemy.size() + 1);
    // The copied pointer keeps the civilian readable after death, when the world may already have
    // dropped it.
    const auto stroller = world().unitListEnemy.back();
    const Point start = stroller->position;
    battle.step(300);
    EXPECT_NE(stroller->position, start);

    releaseVirusOn(*stroller);
    battle.step(5);
    EXPECT_TRUE(stroller->die);
    EXPECT_FALSE(WK_CoinMagnet::coins.empty());
    battle.step(30);
    // The test has placed no unit on the player's side so far, so the infection has to supply one.
    ASSERT_FALSE(world().unitListPlayer.empty());

    std::set<std::string> seen;
    // Events are collected in a set: each may happen many times, but must happen at least once
    // before the three minutes are over.
    const auto note = [&seen](const char* event, bool happens) {
        if (happens)
            seen.insert(event);
    };
    for (int frame = 0; frame < 3 * framesPerMinute; ++frame) {
        Battle::reinforce(Side::enemy, squads({"Male Civilian 01", "Police Officer"}), 6);
        Battle::reinforce(Side::player, squads({"Zombies"}), 10);
        // Read before the step, so that a rise can be pinned to this very frame.
        const int infected = profile.counterInfected;
        battle.step();
        note("flight", anyHuman([](const WK_Character& human) { return human.onPanic && human.moving; }));
        note("gunfire", !world().bulletListEnemy.empty());
        // `lastAttacker` is a weak pointer and counts only while the attacker still exists.
        note("bite", anyHuman([](const WK_Character& human) { return !human.lastAttacker.expired(); }));
        // The first 600 frames, twenty seconds, are left out so that infections soon after the
        // released virus do not pass for bites.
        note("infection by bite", frame > 600 && profile.counterInfected > infected);
        note("speech",
             anyHuman([](const WK_Character& human) { return human.balloonChat && human.balloonChat->clip->visible; }));
        note("wreck", !world().buildingListDestroyed.empty());
    }
    EXPECT_THAT(seen,
                testing::UnorderedElementsAre("flight", "gunfire", "bite", "infection by bite", "speech", "wreck"));
    EXPECT_FALSE(world().layerBitmapBackground->texture().toBitmap() == cleanStreets);

    WK_World::squadAllOut = true;
    // Destroying a squad has to take its members off the list. The loop relies on that to come to
    // an end.
    while (!world().unitListEnemy.empty())
        world().unitListEnemy.back()->squad->destroy();
    battle.step(2 * framesPerMinute);
    EXPECT_TRUE(world().unitListPlayer.empty());
    EXPECT_TRUE(world().dyingListPlayer.empty());
    EXPECT_EQ(WK_World::squadCounter, 0);
}

TEST(Battle, TheSameSeedGivesTheSameBattle) {
    const auto play = [](std::uint64_t seed) {
        Battle battle(city, seed);
        // One number per frame sums up all units. The different weights keep changes from
        // cancelling out: a pixel less in x and one more in y still shifts the sum by 2.
        std::vector<double> trace;
        for (int frame = 0; frame < framesPerMinute; ++frame) {
            brawl(battle, frame);
            double sum = 0;
            for (const Side side : {Side::player, Side::enemy})
                for (const auto& unit : world().unitList(side))
                    sum += unit->position.x + 3 * unit->position.y + 7 * unit->health;
            trace.push_back(sum);
        }
        return trace;
    };
    const auto first = play(7);
    // Seed 8 is played between the two games with seed 7, so anything one battle left behind for
    // the next would show up as a difference.
    EXPECT_FALSE(play(8) == first);
    EXPECT_TRUE(play(7) == first);
}

TEST(Battle, HalfAnHourOfFightingNeitherGrowsNorLeaks) {
    // The heap swings with the size of the crowd, so the quietest moments of two stretches are compared. By the
    // second stretch every kind of unit has been loaded.
    constexpr int framesPerStretch = 6 * framesPerMinute;
    constexpr std::size_t slack = 512 << 10;
    // Thirty minutes make five stretches of six, indexed 0 to 4. Starting from the largest value
    // lets the first reading of each stretch replace it.
    std::vector<std::size_t> lowestHeap(5, SIZE_MAX);
    // Ordering by owner keeps an entry's place in the set valid even after its object has died,
    // and an object met again is not entered twice.
    std::set<std::weak_ptr<void>, std::owner_less<>> alive;
    const auto forgetTheDead = [&alive] { std::erase_if(alive, [](const auto& object) { return object.expired(); }); };
    {
        Battle battle(city);
        for (int frame = 0; frame < 30 * framesPerMinute; ++frame) {
            brawl(battle, frame);
            if (frame % 10 != 0)
                continue;
            // Dead entries go before the heap is read, because a weak pointer can keep the memory
            // of a `make_shared` object allocated after the object itself is gone.
            forgetTheDead();
            for (const Side side : {Side::player, Side::enemy}) {
                for (const auto& unit : world().unitList(side))
                    alive.insert({unit, unit->squad, unit->state, unit->layerRoot});
                alive.insert(world().bulletList(side).begin(), world().bulletList(side).end());
            }
            // Every multiple of 100 is also a multiple of 10, so these frames get past the
            // `continue` above.
            if (frame % 100 == 0) {
                std::size_t& lowest = lowestHeap[frame / framesPerStretch];
                lowest = std::min(lowest, heapInUse());
            }
        }
        EXPECT_GT(world().playerStatus->counterKills, 100);
        // Compares minutes 24 to 30 with minutes 6 to 12 and allows half a mebibyte of difference.
        EXPECT_LT(lowestHeap.back(), lowestHeap[1] + slack) << testing::PrintToString(lowestHeap);

        std::set<const WK_Squad*> humanSquads;
        for (const auto& human : world().unitListEnemy)
            humanSquads.insert(human->squad.get());
        // Members share a squad, so the set counts each squad once, and the counter must agree
        // with the squads that still have living humans.
        EXPECT_EQ(WK_World::squadCounter, std::ssize(humanSquads));
    }
    // The battle ended with the block above. An entry that has not expired by now is still owned
    // by something, for example by a cycle of shared pointers.
    forgetTheDead();
    EXPECT_EQ(alive.size(), 0);
    EXPECT_TRUE(world().layerDynamicObjects->children().empty());
    EXPECT_TRUE(world().layerBehindFrontMenu->children().empty());
    EXPECT_TRUE(WK_NativeOverlay::layerChat->children().empty());
}

} // namespace
} // namespace game
