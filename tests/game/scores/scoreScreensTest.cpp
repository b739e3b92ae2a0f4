/*
 * Checks the screens around a finished campaign, the paid links on the world map and the
 * screenshot bar in a running level. The tests set the player's status directly, open a screen and
 * then press its buttons as a player would. The fixture picks the first save slot and starts a new
 * game, so a choice that saves can be verified by loading the same slot again.
 */
#include "game/data/WK_Parser.h"
#include "game/play/WK_VorulentInGameState.h"
#include "game/profile/WK_Status.h"
#include "game/profile/saveSlots.h"
#include "game/scores/WK_AfterSubmitScoreState.h"
#include "game/scores/WK_ScreenCaptureBar.h"
#include "game/scores/WK_SubmitScoreState.h"
#include "game/worldmap/WK_WorldMapState.h"
#include "platform/net/net.h"
#include "platform/overlay/Clip.h"
#include "platform/overlay/inspection.h"
#include "support/GameTest.h"

namespace game {
namespace {

class Scores : public GameTest {
protected:
    Scores() {
        // The slot is chosen before the new game starts, and confirmAndReload later reads from the
        // same key.
        WK_World::savedIndex = saveSlots::key(0);
        status.newGame();
    }

    void confirmAndReload(std::string_view button) {
        press(button);
        press("WarningSmall/okButton");
        until("WK_WorldMapState");
        // Loading overwrites the values in memory, so the checks that follow see what was really
        // saved.
        status.loadGame(WK_World::savedIndex);
    }

    WK_Status& status = *world().playerStatus;
};

TEST_F(Scores, ScoreWeighsTheCampaignAndIsOfferedForSharing) {
    struct Case {
        int dayCounter;
        int harderGames;
        const char* days;
        int score;
    };
    status.totalChallengeAchieved = 2;
    status.totalCompletedTown = 3;
    status.totalDestroyedTown2 = 5;
    status.totalGetAchievements = 7;
    status.gold = 11.9;
    // The shown days are the counter less one, capped at 999. Runs one and two share that cap, and
    // one harder game lifts 7561 to 11341, which is 1.5 times with the fraction dropped. The third
    // fits a factor of 2: 375122 / 2 = 187561, which is 7561 plus 180000, or 200 for each of the
    // 900 days saved.
    for (const Case& run :
         {Case{1500, 0, "999 days", 7561}, Case{1000, 1, "999 days", 11341}, Case{100, 2, "99 days", 375122}}) {
        status.days = run.dayCounter;
        status.totalFinishedTheGame = run.harderGames;
        goTo<WK_SubmitScoreState>();
        EXPECT_EQ(text("days"), run.days);
        EXPECT_EQ(status.totalScore, run.score);
    }
    press("twitter");
    press("ScreenSubmitText/fb");
    // The shared sentence uses the last run of the loop, so that run's days and score must still
    // be in the status.
    EXPECT_EQ(text("ScreenSubmitText/txt"),
              "I've Dominated The World in 99 days, my score is 375122. Can you beat my score?");
    press("closeBut");
    press("backButton");
    until("WK_AfterSubmitScoreState");

    confirmAndReload("continueGameButton");
    EXPECT_EQ(status.onContinueGame, 1);
    EXPECT_EQ(status.totalScore, 375122);
}

TEST_F(Scores, WithEveryCityDestroyedOnlyTheHarderGameIsLeft) {
    status.destroyAll = true;
    goTo<WK_AfterSubmitScoreState>();
    EXPECT_EQ(text("message"), "You have destroyed all cities!");
    EXPECT_FALSE(shows("continueGameButton"));
    // The count is read after a reload, so it proves that the harder game was recorded in the
    // save.
    confirmAndReload("newGamePlusButton");
    EXPECT_EQ(status.totalFinishedTheGame, 1);
}

TEST_F(Scores, EachPagePaysOnceAfterFiveSecondsEvenBehindAClosedPanel) {
    int pagesOpened = 0;
    const Handle watch = net::onOpenWebPage().connect([&](const std::string&) { ++pagesOpened; });
    // This page counts as done already, so opening it again must not add to the gold.
    status.twitterDone = true;
    goTo<WK_WorldMapState>();
    const double gold = status.gold;
    press("followButton");
    step(20);
    for (const char* button : {"facebookButton", "twitterButton", "twitterCrestwoldButton"})
        press(button);
    step(30);
    press("facebookButton");
    press("ScreenFollow/closeBut");

    // The panel is closed by now, yet the countdown goes on and the first payment comes about 110
    // frames later.
    EXPECT_NEAR(stepUntil([&] { return status.gold != gold; }), 110, 2);
    EXPECT_TRUE(status.fbDone);
    step(300);
    // The long wait leaves room for a wrong extra payment. The 2000 covers two newly done pages;
    // the second Facebook press and the Twitter page done earlier add nothing, although all four
    // presses open a page.
    EXPECT_EQ(status.gold, gold + 2000);
    EXPECT_TRUE(status.crestwoldTwitterDone && !status.crestwoldFbDone);
    EXPECT_EQ(pagesOpened, 4);
    EXPECT_TRUE(canPress("followButton"));
}

TEST_F(Scores, ScreenshotIsFittedAndHoldsTheGameUntilItHasSlidAway) {
    // The region has to be set before the level opens; its name also appears in the text of the
    // screenshot.
    world().currentRegionXML = world().parser->regionsVector[0];
    goTo<WK_VorulentInGameState>();
    press("BlindWarning");
    step(20);
    const auto finger = WK_World::currentInGame.as<WK_VorulentInGameState>()->cursorTouch;
    ASSERT_TRUE(finger->visible);

    press("camera");
    step(20);
    EXPECT_TRUE(world().gamePaused && WK_ScreenCaptureBar::shown && !finger->visible);
    EXPECT_EQ(text("ScreenCapture/txt"), "Look! I'm infecting " + world().currentRegionXML->name);
    const Rect frame = overlay::findInstance("captureBG")->bounds();
    const overlay::Node& holder = *overlay::findInstance("ScreenCapture/placeHolder");
    const Rect picture = holder.children().at(0)->bounds();
    EXPECT_NEAR(picture.height, frame.height, 1e-6);
    EXPECT_NEAR(picture.centre().x, frame.width / 2, 1e-6);
    // The picture is as tall as the frame and centred across it, but it hangs lower by 45/640 of
    // the frame's height. At a height of 640 that is 45 units.
    EXPECT_NEAR(picture.y, 45 * frame.height / 640, 1e-6);

    press("ScreenCapture/closeBut");
    // Closing clears the flag and drops the picture at once, but the pause lasts until the bar has
    // slid out. The game and the finger come back within the next 20 frames.
    EXPECT_TRUE(world().gamePaused && !WK_ScreenCaptureBar::shown && holder.children().empty());
    step(20);
    EXPECT_TRUE(!world().gamePaused && finger->visible);
}

} // namespace
} // namespace game
