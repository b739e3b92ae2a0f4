/*
 * Steps a small built level frame by frame and checks how long effects, coins, speech balloons and
 * snow last and what they leave behind. The fixture registers frame strips and chat lines by name
 * in shared tables, where the effect or unit under test then finds them. Outcomes are read mainly
 * from shared state: the children of layers, the background picture, the player's status, the
 * music volume and the recorded sounds.
 */
#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_ObjectPooler.h"
#include "game/core/WK_TextureManager.h"
#include "game/data/WK_Parser.h"
#include "game/effects/WK_Blood.h"
#include "game/effects/WK_ChatBalloonNative.h"
#include "game/effects/WK_CoinMagnet.h"
#include "game/effects/WK_DFX.h"
#include "game/level/WK_Bullet.h"
#include "game/level/WK_GameLevel.h"
#include "game/profile/WK_Status.h"
#include "game/units/WK_Character.h"
#include "platform/audio/audio.h"
#include "platform/overlay/Clip.h"
#include "support/GameTest.h"

namespace game {
namespace {

class Effects : public GameTest {
protected:
    Effects() { FixtureLevel{}.build(); }

    /// The next effect of that name plays so many frames, whatever the atlas holds.
    static void defineFrames(const std::string& name, int count) {
        WK_ObjectPooler::add(name, std::make_shared<display::Strip>(display::Frames(count)));
    }

    // Each call registers the Chatter lines anew before it builds a balloon for a unit that refers
    // to them by name. There are no lines for panic, and the summon line carries a chatTime of
    // 1200 ms, which the tests on duration rely on.
    static std::unique_ptr<WK_ChatBalloonNative> balloon() {
        const auto chat = std::make_shared<WK_ChatXML>();
        const auto line = [](const char* text) { return ArrayList{{"text", {{"text", text}}}}; };
        *chat = {.name = "Chatter", .normal = line("idle"), .gotHit = line("ouch"), .summon = line("hello")};
        chat->summon.push_back({"chatTime", {{"chatTime", "1200"}}});
        world().parser->chatParser.things.add(chat);
        WK_CharXML unit;
        unit.chat = chat->name;
        return std::make_unique<WK_ChatBalloonNative>(*WK_NativeOverlay::layerChat, unit);
    }

    /// A unit without AI that has the lines of `balloon`.
    static std::shared_ptr<WK_Character> place(Side side, bool hero = false) {
        // Called only for its side effect of registering the lines; the balloon itself is gone at
        // the end of the statement.
        balloon();
        const auto record = std::make_shared<WK_CharXML>();
        record->imageSClass = "CharZombie01_S";
        record->scale = 1;
        record->chat = "Chatter";
        record->isHero = hero;
        record->levels.push_back({"", {{"health", "10"}}});
        const auto unit = std::make_shared<WK_Character>(IntPoint{5, 5}, side);
        unit->copyDataFromXML(record);
        unit->init();
        return world().unitList(side).emplace_back(unit);
    }

    static display::Bitmap picture() { return world().layerBitmapBackground->texture().toBitmap(); }

    /// The ms for which the balloon shows a line, in one minute.
    static int talkTime(WK_ChatBalloonNative& balloon) {
        int time = 0;
        // 600 updates of 100 ms make the minute. Only this balloon moves on in time, so the others
        // stay as they were.
        for (int frame = 0; frame < 600; ++frame) {
            balloon.update(100);
            time += balloon.clip->visible ? 100 : 0;
        }
        return time;
    }

    static std::size_t flakes() { return world().layerBehindFrontMenu->children().size(); }
};

TEST_F(Effects, AOneShotEffectEndsAfterOnePassWhateverItsLength) {
    for (int frames = 0; frames <= 24; ++frames) {
        const std::string name = "fx" + toText(frames);
        defineFrames(name, frames);
        WK_VFX::start(name, 1000);
        // The tolerance shrinks as the strip grows: 10 frames give 30 / 10 + 1 = 4, so the effect
        // must end after 7 to 14 steps. An empty strip would divide by zero and gets a tolerance
        // of 1 instead.
        const int stepFrames = frames == 0 ? 1 : 30 / frames + 1;
        EXPECT_THAT(stepUntil([] { return world().listSFX.empty(); }),
                    testing::AllOf(testing::Ge(frames - 3), testing::Le(frames + stepFrames)));
    }
}

TEST_F(Effects, AnEndlessEffectLastsUntilTheLevelEnds) {
    const auto flame = WK_VFX::start("fxFlameAnim", 1000, 1, true, true);
    step(200);
    EXPECT_TRUE(flame->clip->isPlaying());
    WK_GameLevel::tearDown();
    EXPECT_TRUE(world().layerVisualEffect->children().empty());
}

TEST_F(Effects, AHurtingAnimationHitsOnceInEachPass) {
    const auto victim = std::make_shared<WK_Character>(IntPoint{3, 3}, Side::enemy);
    victim->copyDataFromXML(world().parser->charParser.things.find("CharZombie01"));
    victim->init();
    world().unitListEnemy.push_back(victim);
    const auto shot = std::make_shared<WK_Bullet>(IntPoint{3, 3});
    shot->area = 50;
    // With a damage of 1, the victim's damageTaken is the number of hits.
    shot->damage = 1;

    const struct {
        int frames;
        WK_DFX::Loop loop;
        int hits;
    } cases[] = {{10, {0, 1, 1, 4}, 1}, {10, {2, 2, 8, 4}, 3}, {3, {0, 1, 1, 1}, 1}, {3, {0, 1, 1, 2}, 0}};
    for (const auto& [frames, loop, hits] : cases) {
        victim->damageTaken.value = 0;
        defineFrames("blast", frames);
        const auto effect = WK_DFX::start("blast", 1000, loop, Blast(*shot));
        // The effect drops its clip when it is over, which is the only way out of this loop.
        while (effect->clip)
            effect->update(33);
        EXPECT_EQ(victim->damageTaken.value, hits);
    }
}

TEST_F(Effects, BloodStaysOnTheBackgroundUntilItIsRedrawn) {
    const display::Bitmap clean = picture();
    WK_Blood::stamp({100, 100});
    EXPECT_FALSE(picture() == clean);
    // The event is only posted here; the step delivers it, and the redrawn background has lost the
    // stamp.
    application().post(runtime::input::RendererLost{});
    step();
    EXPECT_TRUE(picture() == clean);
}

TEST_F(Effects, ABodyThatDoesNotRiseBecomesPartOfTheBackgroundAfterASecond) {
    const display::Bitmap clean = picture();
    const auto body = place(Side::enemy);
    body->health = 0;
    body->update(0);
    // 999 ms leave the picture as it was and one more completes the second, so the limit itself
    // counts.
    body->updateWhenDied(999);
    EXPECT_TRUE(picture() == clean);
    body->updateWhenDied(1);
    EXPECT_TRUE(body->isDestroyed());
    EXPECT_FALSE(picture() == clean);
}

TEST_F(Effects, CoinsHopAndVanishUnlessTheyAreTouched) {
    WK_CoinMagnet::drop({500, 200}, 200, 0);
    EXPECT_TRUE(WK_CoinMagnet::coins.empty());

    WK_CoinMagnet::drop({500, 12}, 200);
    // This copy keeps the coin reachable after the list has been emptied.
    const auto coin = WK_CoinMagnet::coins.at(0)->objects.at(0);
    const int hop = stepUntil([&] {
        EXPECT_TRUE((Rect{10, 10, 492.1, 268.1}).contains(coin->clip->position()));
        return coin->onTheGround;
    });
    EXPECT_NEAR(hop, 29, 1);
    // The second count starts at the landing, so the hop is added to get the coin's whole life of
    // 150 frames.
    EXPECT_EQ(hop + stepUntil([] { return WK_CoinMagnet::coins.empty(); }), 150);
    EXPECT_FALSE(coin->clip);
}

TEST_F(Effects, TouchedCoinsFlyToTheCornerAndPayTheirShares) {
    WK_Status& status = *world().playerStatus;
    status.gold = 0;
    WK_CoinMagnet::drop({300, 200}, 200, 7);
    tap({300, 200});
    EXPECT_TRUE(WK_CoinMagnet::coins.empty());
    EXPECT_THAT(sounds, testing::Contains("CoinSound").Times(5));

    world().pauseGame();
    step(60);
    EXPECT_EQ(status.gold, 0);
    world().resumeGame();
    step(60);
    // Seven coins share 200 gold in whole pieces: 200 / 7 is 28 with the fraction dropped, and 7 *
    // 28 = 196.
    EXPECT_EQ(status.gold, 196);
    EXPECT_EQ(status.collectedGold, 196);
    EXPECT_TRUE(world().layerVisualEffect->children().empty());
}

TEST_F(Effects, ADropThatHasBeenPulledStaysAndACoinInFlightEndsWithItsScreen) {
    WK_CoinMagnet::drop({300, 200}, 20, 2);
    // The moved coin lies away from the tap, so the drop is pulled only in part. The 300 steps
    // below are twice the life of an untouched drop.
    WK_CoinMagnet::coins.at(0)->objects.at(0)->clip->moveTo({100, 100});
    tap({300, 200});
    world().layerVisualEffect->removeChildren();
    step(300);
    EXPECT_EQ(WK_CoinMagnet::coins.size(), 1u);
    EXPECT_EQ(world().playerStatus->collectedGold, 0);
}

TEST_F(Effects, OnlyAHeroSpeaksWhileTwoBalloonsAreUp) {
    auto first = balloon(), second = balloon(), third = balloon(), hero = balloon();
    EXPECT_EQ(first->showSummonText(true), 1200);
    second->showSummonText(true);
    EXPECT_EQ(talkTime(*third), 0);
    hero->showSummonText(true);
    EXPECT_TRUE(hero->clip->visible);

    // The three balloons that are up have not been updated, so their time has not run out.
    // Deleting one and calling destroy on another leaves just the hero's, and the third may speak.
    first = nullptr;
    second->destroy();
    EXPECT_GE(talkTime(*third), 3000);
}

TEST_F(Effects, TheMusicMakesWayOnlyForThePlayersHeroInTheCampaign) {
    const auto musicAfterArrival = [](StateKind kind, Side side, bool hero) {
        const auto screen = std::make_shared<WK_GameState>(kind);
        WK_World::currentInGame = *screen;
        world().applyVolumes();
        place(side, hero);
        return audio::music().volume() > 0;
    };
    EXPECT_TRUE(musicAfterArrival(StateKind::endless, Side::player, true));
    EXPECT_TRUE(musicAfterArrival(StateKind::campaign, Side::enemy, true));
    EXPECT_TRUE(musicAfterArrival(StateKind::campaign, Side::player, false));
    // Must come last: the music is still off afterwards, and the next line measures its return,
    // which takes the 1200 ms of the summon line, about 36 frames of 33 ms.
    EXPECT_FALSE(musicAfterArrival(StateKind::campaign, Side::player, true));
    EXPECT_NEAR(stepUntil([] { return audio::music().volume() > 0; }), 1200 / 33.0, 2);
}

TEST_F(Effects, AUnitThatWasHitOrHasNoWordsForItsPanicStopsChatting) {
    const auto hit = balloon(), panicked = balloon();
    hit->showSummonText();
    hit->showGotHitText();
    EXPECT_EQ(talkTime(*hit), 0);
    panicked->changeToPanicMode();
    EXPECT_EQ(talkTime(*panicked), 0);
}

TEST_F(Effects, InSummerItSnowsOnlyOnAChristmasCityOfTheCampaign) {
    WK_TextureManager::useTextureNumber = WK_TextureManager::christmasAtlas;
    // The campaign comes last so that the loop further down runs with snow falling.
    for (const StateKind kind : {StateKind::mainMenu, StateKind::endless, StateKind::tutorial, StateKind::campaign}) {
        manager().changeGameStateInstant(std::make_shared<WK_GameState>(kind));
        step();
        EXPECT_EQ(flakes(), kind == StateKind::campaign ? 10u : 0u);
    }
    for (int frame = 0; frame < 300; ++frame) {
        step();
        ASSERT_THAT(flakes(), testing::AllOf(testing::Ge(5u), testing::Le(10u)));
    }
}

} // namespace
} // namespace game
