/*
 * Plays whole levels through touches and checks the states that run them: zooming and panning, the
 * end of a campaign level, endless waves and the tutorial. A level ends through a countdown once
 * one side has run out, and the tests follow it to the state that comes next. Most tests change
 * the fixture level or the region before opening it, and some run several levels in a row to show
 * what carries over and what must not be counted twice.
 */
#include "PlayTest.h"
#include "game/play/WK_InGameEndlessState.h"
#include "game/play/WK_TutorialState.h"
#include "game/play/endlessWave.h"
#include "platform/display/Node.h"

namespace game {
namespace {

using testing::ElementsAre;

class Gestures : public PlayTest {
protected:
    /// Two fingers, `from` apart about the middle of the screen, move to be `to` apart and `shift` further right.
    void gesture(double from, double to, double shift = 0) {
        // The fingers sit either side of 568, the middle of a screen 1136 wide. A step follows the
        // landing and another follows the move, so that the game sees both spreads.
        down(0, {568 - from / 2, 250});
        down(1, {568 + from / 2, 250});
        step();
        move(0, {568 - to / 2 + shift, 250});
        move(1, {568 + to / 2 + shift, 250});
        step();
        up(0);
        up(1);
        step();
    }
    // Zoom relative to the scale at which the map fills the screen width, so 1 is the starting
    // view.
    static double zoom() { return WK_World::levelScale / WK_World::fullScreenScale; }
};

TEST_F(Gestures, TwoFingersPanUntilTheirSpreadChangesByThirty) {
    start();
    const display::Node& camera = *world().layerInGame;
    // Screen width over the fixture map's width of 512.
    EXPECT_EQ(WK_World::levelScale, 1136.0 / 512);
    // A change of 29 is under the limit and counts as panning with no movement of the middle. At
    // 130 the limit is reached and the zoom becomes 130 / 100.
    gesture(100, 129);
    EXPECT_EQ(zoom(), 1);
    EXPECT_EQ(camera.x, 0);
    gesture(100, 130);
    EXPECT_DOUBLE_EQ(zoom(), 1.3);
    const double before = camera.x;
    gesture(100, 100, 20);
    EXPECT_DOUBLE_EQ(camera.x, before + 20);
    // Far more than the map allows, so the camera stops with the map's left edge at the screen's
    // edge.
    gesture(100, 100, 400);
    EXPECT_EQ(camera.x, 0);
    EXPECT_EQ(profile().usedSpells.sum(), 0);

    // 1.3 times 100 / 260 gives a zoom of 0.5. The map is then 568 wide, leaving 284 on either
    // side. The height between two bars of 86 is 468, the map takes 319.5 of it, and half the rest
    // is 74.25.
    gesture(260, 100);
    EXPECT_DOUBLE_EQ(camera.x, 1136 / 4.0);
    EXPECT_DOUBLE_EQ(camera.y, (640 - 2 * 86 - 288 * WK_World::levelScale) / 2);
}

TEST_F(Gestures, FingersThatCoincideAreIgnored) {
    start();
    // A starting spread of 0 would mean dividing by zero, and a final spread of 0 would shrink the
    // map to nothing. Both have to leave the zoom alone.
    gesture(0, 100);
    gesture(100, 0);
    EXPECT_EQ(zoom(), 1);
}

TEST_F(Gestures, TheTutorialLimitsTheZoom) {
    start<WK_TutorialState>();
    // Asks for 18 times the zoom and then for an eighteenth of it. The tutorial stops at maxZoom
    // and at 1, whereas ordinary play may go down to 0.5.
    gesture(50, 900);
    EXPECT_EQ(WK_World::levelScale, Camera::maxZoom);
    gesture(900, 50);
    EXPECT_EQ(zoom(), 1);
}

class CampaignPlay : public PlayTest {
protected:
    void waitForCountdown() {
        stepUntil([] { return shows("endingMessage"); });
    }
};

TEST_F(CampaignPlay, InitialSquadsLeaveHeroesToTheSpawner) {
    // Turned into a hero for this test. With room for 9 squads, the limit cannot be what keeps him
    // off the map.
    world().allSquads.find("Police Officer")->isHero = 1;
    level.properties = {{"squadMax", "9"}};
    level.squads = {{"Police Officer", "1"}, {"Male Civilian 01", "3"}};
    open();
    // The three civilian squads are placed at once, and the hero's entry stays in squadsArray for
    // later.
    EXPECT_EQ(WK_World::squadCounter, 3);
    ASSERT_EQ(WK_World::squadsArray.size(), 1);
    EXPECT_EQ(WK_World::squadsArray[0].name, "Police Officer");

    killAll(Side::enemy);
    // No human is left standing, but the waiting entry must keep the countdown from starting.
    step(200);
    EXPECT_FALSE(shows("endingMessage")) << "humans are still to come";
}

TEST_F(CampaignPlay, ALostLevelCanBeCalledOffAndCountsOnce) {
    start();
    // The Virus is spent without leaving zombies alive, which starts the countdown although a
    // squad is still unused.
    tapMap();
    waitForCountdown();
    EXPECT_EQ(text("endingMessage"), "All Zombies Killed\nClosing : 4");
    step(40);
    // 40 of about 90 steps have gone. The remaining 50 are some 1.7 seconds, shown as 2.
    EXPECT_EQ(text("endingMessage"), "All Zombies Killed\nClosing : 2");
    press("unitButton0");
    // Fresh zombies call the countdown off, and losing them starts a new one. The town must still
    // be counted as invaded once.
    tapMap();
    EXPECT_FALSE(shows("endingMessage"));

    killAll(Side::player);
    waitForCountdown();
    EXPECT_NEAR(stepUntil([] { return manager().gateMoving(); }), 90, 1);
    until("WK_ResultScreenState");
    EXPECT_EQ(profile().totalInvadedTown, 1);
    EXPECT_EQ(profile().days, 2);
    EXPECT_EQ(WK_World::enemyCharSisa, 1);
    EXPECT_FALSE(region().completed);
}

// The fourth challenge is met after the countdown has begun, so the town's fate has to be settled
// at its end and not at its start. A second win must then raise neither the counts nor the pay.
TEST_F(CampaignPlay, AFourthChallengeDuringTheCountdownDestroysTheTownAndPaysOnce) {
    region().achievements.resize(4);
    for (int challenge = 0; challenge < 3; ++challenge)
        region().achievements[challenge].achieved = true;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        start();
        const double gold = profile().gold;
        killAll(Side::enemy);
        waitForCountdown();
        EXPECT_EQ(text("endingMessage"), "Level Cleared\nClosing : 4");
        // False on the first attempt, as three of four challenges are met. On the second it is
        // left over from the first.
        EXPECT_EQ(region().destroyed, attempt == 2);
        region().achievements[3].achieved = true;
        stepUntil([] { return manager().gateMoving(); });
        // Gold picked up during play is taken out, leaving just the reward: destroyPrice the first
        // time, nothing the second.
        EXPECT_EQ(profile().gold - profile().collectedGold - gold, attempt == 1 ? region().destroyPrice : 0);
        EXPECT_EQ(profile().totalCompletedTown, 1);
        EXPECT_EQ(profile().totalDestroyedTown2, 1);
        EXPECT_EQ(profile().firstTutorial, attempt);
        // Lets the change of screen finish before the next attempt starts a level.
        settle();
    }
    start();
    EXPECT_FALSE(shows("CursorTouch"));
}

TEST(EndlessWave, TiersFollowTheirBands) {
    // Tiers left out of a row are zero. Neighbours such as 15 and 16, or 60 and 61, show the mix
    // changing from one wave to the next.
    const std::pair<int, std::array<int, 6>> waves[] = {
        {0, {}},
        {6, {7, 1}},
        {15, {18, 2, 1, 0, 0, 1}},
        {16, {20, 2, 1, 1, 1, 0}},
        {21, {21, 7, 3, 2, 1, 1}},
        {31, {10, 10, 10, 5, 3, 0}},
        {45, {5, 15, 15, 15, 7, 3}},
        {51, {4, 5, 8, 17, 51, 4}},
        {60, {0, 0, 20, 20, 72, 5}},
        {61, {0, 0, 0, 61, 61, 0}},
        {66, {0, 0, 0, 33, 99, 7}},
    };
    for (const auto& [wave, tiers] : waves)
        EXPECT_EQ(endlessWave::squadsPerTier(wave), tiers) << "wave " << wave;
}

class EndlessPlay : public PlayTest {
protected:
    EndlessPlay() {
        for (const auto& city : world().parser->regionsVector)
            city->levelName = "Fixture";
    }
};

TEST_F(EndlessPlay, TheWaveDecidesTheMapTheCrowdAndItsStrength) {
    // Wave number, map size, squads at once and strength. The strengths fit 0.05 for each wave
    // beyond 20: wave 21 gives 0.05 and wave 40 gives 1. Wave 40 comes first so that the later
    // ones prove the values also go down again.
    const std::tuple<int, std::string, int, double> waves[] = {
        {40, "medium", 20, 1}, {10, "small", 10, 0}, {11, "medium", 15, 0}, {21, "medium", 20, 0.05}};
    for (const auto& [wave, size, atOnce, strength] : waves) {
        WK_World::endlessLevel = wave;
        open<WK_InGameEndlessState>();
        EXPECT_EQ(text("BlindWarning/objective"), "\nWAVE : " + std::to_string(wave));
        EXPECT_EQ(region().size, size);
        EXPECT_EQ(WK_World::squadMax, atOnce);
        EXPECT_EQ(WK_World::endlessMultiplierDifficulty, strength);
    }
    // An ordinary level after wave 21 must not inherit its 0.05.
    open();
    EXPECT_EQ(WK_World::endlessMultiplierDifficulty, 0);
}

TEST_F(EndlessPlay, AWaveEndsInTheShopOrOnTheGameOverScreen) {
    start<WK_InGameEndlessState>();
    // The whole wave is on the map from the start, so killing it ends the wave.
    EXPECT_EQ(WK_World::totalEnemies, std::ssize(world().unitListEnemy));
    killAll(Side::enemy);
    until("WK_UpgradeEndlessState");
    start<WK_InGameEndlessState>();
    tapMap();
    until("WK_EndlessModeLoseState");
    // Losing in endless mode must leave the campaign's day and its invaded towns untouched.
    EXPECT_EQ(profile().days, 1);
    EXPECT_EQ(profile().totalInvadedTown, 0);
}

using Tutorial = PlayTest;

TEST_F(Tutorial, TeachesOneThingAtATimeAndTakesItsLoansBack) {
    level.properties = {{"squadInitial", "1"}, {"squadMax", "1"}};
    // With no squad of their own, the player depends on the one the tutorial lends, and the list
    // must be empty again at the end.
    world().playerSquad.clear();
    FixtureLevel::install("LevelTutorial", level.tmx());
    const auto tutorial = open<WK_TutorialState>();
    std::vector<int> steps;
    // Notes the script's step after the tap, so a repeated number means that the tap was refused
    // or ignored.
    const auto tapAndNote = [&](Point point) {
        tapMap(point);
        steps.push_back(tutorial->switchTutorial);
    };
    // Taps wherever the hint finger points, which proves that the finger leads to the right
    // button. These taps are not noted, so the lists need not hold every step.
    const auto followFinger = [&] { tap(overlay::findInstance("CursorTouch")->localToGlobal({})); };
    tapAndNote(field);
    press("unitButton0");
    press("ScreenBLMenu/cancelButton");
    // At step 0 the wall is refused and the field accepted. The next five taps advance the script
    // even on the wall, and the last one leaves it at 6, where the finger has to be followed.
    for (const Point point : {wall, field, wall, wall, wall, wall, wall, field})
        tapAndNote(point);
    EXPECT_THAT(steps, ElementsAre(0, 0, 1, 2, 3, 4, 5, 6, 6));
    EXPECT_EQ(world().unitListEnemy.size(), 1 + 2 * world().allSquads.find("Secret Agent")->chars.size());

    steps.clear();
    // After the button, the wall leaves the script at 7 and the field moves it to 8. Another field
    // tap changes nothing until the finger is followed again.
    followFinger();
    for (const Point point : {wall, field, field})
        tapAndNote(point);
    followFinger();
    tapAndNote(wall);
    EXPECT_EQ(profile().usedSpells.get("Grenade"), 0);
    for (const Point point : {field, field, field})
        tapAndNote(point);
    EXPECT_THAT(steps, ElementsAre(7, 8, 8, 10, 11, 12, 13));
    EXPECT_EQ(profile().usedSpells.get("Grenade"), 1);

    // The script is over, but the level may not close while zombies are moving.
    step(20);
    EXPECT_FALSE(manager().gateMoving()) << "zombies still walk";
    until("WK_GameMenuChooser");
    EXPECT_TRUE(world().playerSquad.empty());
    EXPECT_EQ(world().undeadSquads[0]->locked, 1);
    EXPECT_EQ(profile().firstTutorial, 0);
}

// Uses touches that begin and end within one step. The first opens the blind without touching the
// script, and the second moves it on.
TEST_F(Tutorial, ABlindTappedWithinOneFrameStartsTheScriptAndADialogHoldsIt) {
    FixtureLevel::install("LevelTutorial", level.tmx());
    const auto tutorial = open<WK_TutorialState>();
    down(0, Camera::toScreen(field));
    up(0);
    step();
    EXPECT_EQ(tutorial->switchTutorial, 0);
    EXPECT_EQ(profile().usedSpells.get("Virus"), 0);
    down(0, Camera::toScreen(field));
    up(0);
    step();
    EXPECT_EQ(tutorial->switchTutorial, 1);

    key(runtime::Key::back);
    tapMap(besideTheBox);
    EXPECT_EQ(tutorial->switchTutorial, 1);
    press("WarningSmall/cancelButton");
    // The dialog has closed but its guard still holds, so the script stays at 1 until the guard
    // has run out.
    tapMap(besideTheBox);
    EXPECT_EQ(tutorial->switchTutorial, 1);
    waitForGuard();
    tapMap();
    EXPECT_EQ(tutorial->switchTutorial, 2);
}

} // namespace
} // namespace game
