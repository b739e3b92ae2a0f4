/*
 * Checks the options panel over the main menu, the world map, a city and an endless run. The panel
 * offers different buttons in each place, so offeredButtons() is compared with the expected list.
 * The level tests go through openInLevel(), which stops at the open panel, and quit() answers the
 * question and waits for the next state. What quitting costs or saves is then read from profile(),
 * after a reload where the save itself matters.
 */
#include "MenuTest.h"
#include "game/core/WK_Updater.h"
#include "game/data/WK_Parser.h"
#include "game/menus/WK_MainMenuState.h"
#include "game/play/WK_InGameEndlessState.h"
#include "game/play/WK_VorulentInGameState.h"
#include "game/worldmap/WK_WorldMapState.h"
#include "platform/audio/audio.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OptionsTest : public MenuTest {
protected:
    // The wait lets the panel arrive, since its buttons are located by where they are on the
    // screen.
    void pressAndSlide(std::string_view path) {
        press(path);
        step(slideFrames);
    }

    // The region must be set before the state opens, and the blind must be pressed away before the
    // menu button can be reached.
    template <class State>
    void openInLevel() {
        world().currentRegionXML = world().parser->regionsVector[0];
        open<State>();
        press("BlindWarning");
        pressAndSlide("ScreenTLMenu/option");
    }

    // Names come back in the fixed order restart, quit, resume, which the ElementsAre checks rely
    // on.
    std::vector<std::string> offeredButtons() const {
        std::vector<std::string> names;
        for (const std::string name : {"restart", "quit", "resume"})
            if (canPress("ScreenOptionMenu/menuCM/" + name + "Button"))
                names.push_back(name);
        return names;
    }

    void quit(std::string_view question, std::string_view nextState) {
        press("quitButton");
        EXPECT_EQ(answerNotice(), question);
        until(nextState);
    }
};

TEST_F(OptionsTest, SettingsActAtOnceAndShowInLaterPanels) {
    open<WK_MainMenuState>();
    pressAndSlide("optionButton");
    EXPECT_THAT(offeredButtons(), IsEmpty());
    EXPECT_FALSE(canPress("playButton"));

    down(0, boxOf("musicSlider/slider").centre());
    step();
    // Dragging far past the left end must stop at 0, and the volume follows before the release.
    move(0, {0, 0});
    step();
    EXPECT_EQ(audio::music().volume(), 0);
    up(0);
    step();
    tap(boxOf("sfxSlider").centre());
    press("bloodButton");
    EXPECT_EQ(world().soundMusicLevel, 0) << "the release ended the drag";
    EXPECT_FALSE(WK_World::bloodOn);
    EXPECT_TRUE(WK_World::fireOn);

    const Point knob = boxOf("sfxSlider/slider").centre();
    // The figures fit a slider 150 units long drawn at double size: 75 from the middle adds 75 /
    // 300 to 0.5, and 0.75 * 150 is the 112.5 found below.
    tap({knob.x + 75, knob.y});
    EXPECT_DOUBLE_EQ(world().soundFXLevel, 0.75);

    open<WK_MainMenuState>();
    pressAndSlide("optionButton");
    EXPECT_DOUBLE_EQ(overlay::findInstance("sfxSlider/slider")->x, 112.5);
    EXPECT_DOUBLE_EQ(overlay::findInstance("sfxSlider/bar")->width(), 112.5);
    EXPECT_EQ(clipAt("bloodButton").currentLabel(), "off");
    pressAndSlide("ScreenOptionMenu/backButton");
    EXPECT_TRUE(canPress("playButton"));
}

TEST_F(OptionsTest, OverTheWorldMapBackBringsTheMenuBackAndQuitSaves) {
    open<WK_WorldMapState>();
    pressAndSlide("menuButton");
    EXPECT_THAT(offeredButtons(), ElementsAre("quit"));
    pressAndSlide("ScreenOptionMenu/backButton");

    pressAndSlide("menuButton");
    // Changed after the last save, so the summary can show 77 only if quitting saves.
    profile().gold = 77;
    quit("Quit to main menu, are you sure?", "WK_MainMenuState");
    EXPECT_EQ(saveSlots::summary(WK_World::savedIndex)->gold, 77);
}

TEST_F(OptionsTest, InACityTimeAndTheHintWaitUntilResume) {
    openInLevel<WK_VorulentInGameState>();
    EXPECT_THAT(offeredButtons(), ElementsAre("restart", "quit", "resume"));
    EXPECT_FALSE(shows("CursorTouch"));
    press("quitButton");
    press("WarningSmall/cancelButton");
    // Cancelling the question returns to the panel, with time still stopped.
    EXPECT_EQ(world().timeMultiplier, 0);

    // Opened again before it has slid away, the panel must not take the hidden hint for the hint's own state.
    press("resumeButton");
    step(12);
    pressAndSlide("ScreenTLMenu/option");
    pressAndSlide("resumeButton");
    EXPECT_EQ(world().timeMultiplier, 1);
    EXPECT_TRUE(shows("CursorTouch"));
}

TEST_F(OptionsTest, RestartingAndAbortingACityEachCostADay) {
    openInLevel<WK_VorulentInGameState>();
    const auto firstTry = manager().currentState;
    // The place is kept because the second tap falls when the restart is already under way. Both
    // taps together may cost one day, from 1 to 2.
    const Point restart = boxOf("restartButton").centre();
    tap(restart);
    tap(restart);
    until("WK_VorulentInGameState");
    // Both tries have the same state name, so a different object is the proof of a restart.
    EXPECT_NE(manager().currentState, firstTry);
    EXPECT_EQ(profile().days, 2);

    press("BlindWarning");
    pressAndSlide("ScreenTLMenu/option");
    profile().counterKills = 5;
    quit("Abort game, are you sure?", "WK_WorldMapState");
    EXPECT_EQ(profile().days, 3);
    EXPECT_EQ(profile().totalKills, 5);
}

TEST_F(OptionsTest, ACityAbortedJustBeforeItsEndDoesNotAlsoEndUnderTheGate) {
    constexpr int nearlyTheCountdown = 86;
    openInLevel<WK_VorulentInGameState>();
    pressAndSlide("resumeButton");
    // With all squads out and the field emptied, the city counts as won and its countdown starts.
    // The steps stop just short, so that it would run out while the gate closes.
    WK_World::squadAllOut = true;
    WK_Updater::getInstance().destroyAll();
    step(nearlyTheCountdown);

    pressAndSlide("ScreenTLMenu/option");
    quit("Abort game, are you sure?", "WK_WorldMapState");
    // One day for the abort; a city that also ended would have cost another.
    EXPECT_EQ(profile().days, 2);
}

TEST_F(OptionsTest, QuittingAnEndlessRunSavesOnlyItsGoldAndBestWave) {
    WK_World::endlessLevel = 4;
    openInLevel<WK_InGameEndlessState>();
    EXPECT_THAT(offeredButtons(), ElementsAre("quit", "resume"));
    // Without restart the buttons are laid out differently, and they must not overlap.
    EXPECT_FALSE(boxOf("quitButton").intersects(boxOf("resumeButton")));
    profile().gold = 2000;
    profile().speedLevel = 9;
    quit("Quit to main menu?\nYour current wave will not be saved", "WK_MainMenuState");
    EXPECT_EQ(WK_World::endlessLevel, 1);

    profile().loadGame(WK_World::savedIndex);
    EXPECT_EQ(profile().gold, 2000);
    // Wave 4 was still being played, so 3 is the best wave completed. The speed level of 9 belongs
    // to the run and must not reach the save.
    EXPECT_EQ(profile().bestEndlessWave, 3);
    EXPECT_EQ(profile().speedLevel, 0);
}

} // namespace
} // namespace game
