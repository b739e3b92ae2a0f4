/*
 * Checks the services the global world offers to the rest of the game: the clock, pauses, camera
 * limits, touch conversion, passive bonuses, the choice of music, sound budgets and the atlas
 * cache. Frames are driven by `step` at 30 a second, and a `Stopwatch` installed as the game state
 * records how much game time reaches it. Music and ambience are separate channels, so tests often
 * look at both to see which one a call started or stopped.
 */
#include "game/core/WK_TextureDataArray.h"
#include "game/core/WK_TextureManager.h"
#include "game/data/WK_PassiveXML.h"
#include "game/profile/WK_Status.h"
#include "platform/audio/audio.h"
#include "platform/display/Image.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/inflate.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::Contains;

// Counts frames and time separately, which tells a state that is updated with zero time from one
// that is not updated at all.
struct Stopwatch : WK_GameState {
    void update(int elapsedTime) override {
        ++frames;
        time += elapsedTime;
    }
    int frames = 0;
    int time = 0;
};

using World = GameTest;

TEST_F(World, GameTimeFollowsTheSpeedAndStopsInAPause) {
    const auto watch = std::make_shared<Stopwatch>();
    manager().changeGameStateInstant(watch);
    for (const int speed : {1, 2, 0}) {
        world().timeMultiplier = speed;
        watch->time = 0;
        step(30);
        EXPECT_EQ(watch->time, 1000 * speed);
    }
    // Thirty frames for each speed, zero included: at speed 0 the state still gets its updates,
    // only without time.
    EXPECT_EQ(watch->frames, 90);

    world().timeMultiplier = 1;
    world().pauseGame();
    step(30);
    // A pause is stricter than speed 0, because the state is not called at all.
    EXPECT_EQ(watch->frames, 90);
    EXPECT_EQ(world().elapsedTime, 0);

    world().timeMultiplier = 2;
    world().pauseFor(1000);
    // The pause itself runs at game speed: at double speed its 1000 milliseconds are over after 15
    // frames, not 30. Afterwards the speed is back at 1.
    EXPECT_EQ(stepUntil([] { return !world().gamePaused; }), 15);
    EXPECT_EQ(world().timeMultiplier, 1);
}

TEST_F(World, APauseHoldsTheLevelClocksDelayButNotTheMuteOrTheTouchGuard) {
    world().muteFor(600);
    world().delayStartTimer(600);
    WK_World::delayTouchCounter = 500;
    world().pauseGame();
    // A frame lasts about 33.3 milliseconds, so after 17 frames only 567 of the 600 are over and
    // the music is still mute. The next frame ends it.
    step(17);
    EXPECT_EQ(audio::music().volume(), 0);
    step();
    EXPECT_EQ(audio::music().volume(), world().soundMusicLevel);
    EXPECT_LE(WK_World::delayTouchCounter, 0);

    world().resumeGame();
    // A full 18 frames are needed after the pause, so none of the delay ran down while it lasted.
    EXPECT_EQ(stepUntil([] { return world().startTimer; }), 18);
}

TEST_F(World, TimeInTheBackgroundIsSilentAndNotPlayed) {
    const auto watch = std::make_shared<Stopwatch>();
    manager().changeGameStateInstant(watch);
    world().playAmbientSound();
    application().post(runtime::input::Focus{false});
    step(300);
    EXPECT_EQ(watch->frames, 0);
    EXPECT_EQ(audio::ambient().volume(), 0);

    application().post(runtime::input::Focus{true});
    step();
    EXPECT_EQ(watch->frames, 1);
    // The first frame back may bring one frame's time at most. The ten seconds in the background
    // are not made up for.
    EXPECT_LE(watch->time, 34);
    EXPECT_EQ(audio::ambient().volume(), world().soundFXLevel);
}

TEST_F(World, TheCameraKeepsTheLevelOverTheScreenOrCentresIt) {
    FixtureLevel{}.build();
    // At zoom 1 the level is smaller than the screen and is centred. At zoom 4 its offset is held
    // between (-912, -636) and (0, 0). The result is true only if both axes were corrected, so {5,
    // -100}, where only x moves, gives false.
    const struct {
        double zoom;
        Point from, to;
        bool bothMoved;
    } cases[] = {
        {1, {0, 0}, {312, 52}, true}, {4, {-100, -100}, {-100, -100}, false},  {4, {5, -100}, {0, -100}, false},
        {4, {5, 5}, {0, 0}, true},    {4, {-5000, -5000}, {-912, -636}, true},
    };
    for (const auto& camera : cases) {
        WK_World::levelScale = camera.zoom;
        world().layerInGame->moveTo(camera.from);
        EXPECT_EQ(world().checkMapOutOfBound(), camera.bothMoved);
        EXPECT_EQ(world().layerInGame->position(), camera.to);
    }
}

TEST_F(World, TouchesAreRecordedInLevelPixelsAndConvertToTiles) {
    FixtureLevel{}.build();
    world().layerInGame->moveTo({100, 20});
    world().layerInGame->setScale(2);
    tap({162, 84});
    EXPECT_EQ(WK_World::layerRootMousePoint, (Point{162, 84}));
    // The layer's offset is subtracted before dividing by its scale: (162 - 100) / 2 = 31 and (84
    // - 20) / 2 = 32.
    EXPECT_EQ(WK_World::layerInGameMousePoint, (Point{31, 32}));

    // Tiles are found by rounding down, so a point just left of the map gives -1 and not 0. With
    // the flag the nearest whole number is taken: 16 / 32 = 0.5 becomes 1, and 47.9 / 32, about
    // 1.497, also becomes 1.
    EXPECT_EQ(world().screenToMap({-0.1, 32}), (IntPoint{-1, 1}));
    EXPECT_EQ(world().screenToMap({16, 47.9}, true), (IntPoint{1, 1}));
    // A tile converts to its centre: 3 * 32 + 16 = 112.
    EXPECT_EQ(world().mapToScreen({3, 2}), (Point{112, 80}));
}

TEST_F(World, EachBonusIsTheBestPassiveNeverTheSum) {
    // The locked 0.9 must not count, and adding up the other two would give 0.3 instead of 0.2.
    const std::pair<double, int> passives[] = {{0.2, 0}, {0.1, 0}, {0.9, 1}};
    world().playerPassive.clear();
    for (const auto& [defense, locked] : passives) {
        WK_PassiveXML& passive = *world().playerPassive.emplace_back(std::make_shared<WK_PassiveXML>());
        passive.defense = passive.speed = defense;
        passive.locked = locked;
        passive.gold = -5;
    }
    world().calculatePassive();
    const WK_Status& status = *world().playerStatus;
    EXPECT_EQ(status.bonusDefense, 0.2);
    // Every passive has -5 here; a bonus does not fall below zero.
    EXPECT_EQ(status.bonusGold, 0);
    EXPECT_EQ(status.bonusExp, 0);
    EXPECT_EQ(status.bonusSpeed, 0) << "the speed upgrade replaces the passives' value";
}

TEST_F(World, ALevelsOwnTrackPlaysOnceAndBattleMusicIsNeverTheHerosSong) {
    WK_World::soundBefore = "NoSuchTrack";
    world().playSoundBefore();
    // A track that cannot be found leaves the name standing.
    EXPECT_EQ(WK_World::soundBefore, "NoSuchTrack");

    WK_World::soundBefore = "MainMenu";
    world().playSoundBefore();
    EXPECT_EQ(audio::music().track(), "MainMenu");

    world().playerStatus->battleSounds = {"Thriller", "TenMiles"};
    // If the hero's song could be drawn at even odds, twenty draws would miss it about once in a
    // million runs.
    for (int draw = 0; draw < 20; ++draw) {
        world().playSoundBefore();
        EXPECT_EQ(audio::music().track(), "TenMiles");
    }
    world().playPellickSound();
    EXPECT_EQ(audio::music().track(), "Thriller");
}

TEST_F(World, BattleMusicWithOnlyTheHerosSongPlaysNothing) {
    // Clears the channel first, so a track left from earlier cannot hide the result.
    world().stopSound();
    world().playerStatus->battleSounds = {"Thriller"};
    world().playSoundAfter();
    EXPECT_EQ(audio::music().track(), "");
}

TEST_F(World, AMenuTrackStopsTheAmbienceOnlyIfItExists) {
    world().playAmbientSound();
    // No track has the number 99, so the ambience must go on.
    world().playMenuSound(false, 99);
    EXPECT_NE(audio::ambient().track(), "");
    world().playMenuSound(false, 2);
    EXPECT_EQ(audio::music().track(), "EightEyes");
    EXPECT_EQ(audio::ambient().track(), "");

    world().playEndingSound();
    EXPECT_EQ(audio::music().track(), "");
    // The ending is played on the ambience channel, while the music channel is left empty.
    EXPECT_EQ(audio::ambient().track(), "TenMiles");
}

TEST_F(World, BattleSoundsHaveABudgetForEachSecond) {
    for (int frame = 0; frame < 90; ++frame) {
        world().playBattleSound(SoundKind::die, "ClickSound");
        world().playBattleSound(SoundKind::coin, "CoinSound");
        if (frame == 20) {
            // Frame 20 lies within the first second, so exactly one budget is used up: two for
            // dying and five for coins.
            EXPECT_THAT(sounds, testing::AllOf(Contains("ClickSound").Times(2), Contains("CoinSound").Times(5)));
        }
        step();
    }
    // Three seconds allow three times two sounds. Up to eight are accepted because the counted
    // seconds need not line up with the frames of the test.
    EXPECT_THAT(sounds, Contains("ClickSound").Times(testing::AnyOf(6, 7, 8)));
}

TEST_F(World, ThePreferredAtlasWinsAndTheCacheKeepsItsChoiceForTheLevel) {
    static const std::string pixel = runtime::deflate("RGBA");
    // The full width serves as a marker: 1 and 2 tell the two versions of the hat apart, and 3
    // marks the car, which only the main atlas has.
    const auto frame = [](const std::string& name, const std::string& width) {
        return "<frame name='" + name + "' start='0' size='" + std::to_string(pixel.size()) +
               "' width='1' height='1' fullWidth='" + width + "'/>";
    };
    static std::string pack;
    assets::appendToPack(pack, "images/allAssets.pixels", pixel);
    assets::appendToPack(pack, "images/allAssets.xml",
                         "<atlas>" + frame("hat1", "1") + frame("car1", "3") + "</atlas>");
    assets::appendToPack(pack, "images/Char_Christmas.pixels", pixel);
    assets::appendToPack(pack, "images/Char_Christmas.xml", "<atlas>" + frame("hat1", "2") + "</atlas>");
    assets::mount(pack);
    WK_TextureManager::initTexture();
    const auto widthOf = [](const char* name) { return WK_TextureDataArray::getFirstFrame(name).fullWidth(); };

    WK_TextureManager::useTextureNumber = WK_TextureManager::mainAtlas;
    EXPECT_EQ(widthOf("hat"), 1);
    WK_TextureManager::useTextureNumber = WK_TextureManager::christmasAtlas;
    // The preference has changed, but the hat was already looked up and the cached choice stays
    // until `disposeAll`.
    EXPECT_EQ(widthOf("hat"), 1);
    WK_TextureDataArray::disposeAll();
    EXPECT_EQ(widthOf("hat"), 2);
    // The preferred atlas has no car, so the main one fills in.
    EXPECT_EQ(widthOf("car"), 3);
    EXPECT_EQ(widthOf("nothing"), 0);
}

struct December : GameTest {
    December() : GameTest({1136, 640}, {2024, 12, 24}) {}
};

TEST_F(December, EveryMenuPlaysTheChristmasSong) {
    // The same call plays "EightEyes" under the ordinary fixture, so the date given to this one
    // makes the difference.
    world().playMenuSound(false, 2);
    EXPECT_EQ(audio::music().track(), "SongJingleBells");
}

} // namespace
} // namespace game
