/*
 * Checks the news studio: the report after a level, the presenter's costumes, the trivia, the
 * ending and where each screen leads. Tests write the figures of a finished level straight into
 * the profile and world, enter a screen, and read its texts and buttons. A screen draws on those
 * values when it is entered, so a test that changes them enters again before looking. The same
 * profile lasts through a test, which lets totals and saved games be followed across several
 * visits.
 */
#include "game/data/WK_Parser.h"
#include "game/play/WK_EndingState.h"
#include "game/play/WK_ResultScreenState.h"
#include "game/play/WK_TriviaState.h"
#include "game/profile/WK_Status.h"
#include "game/profile/saveSlots.h"
#include "game/worldmap/WK_WorldMapState.h"
#include "platform/audio/audio.h"
#include "platform/overlay/Clip.h"
#include "support/GameTest.h"

namespace game {
namespace {

class Studio : public GameTest {
protected:
    // The default date lies in June, so that the December costume does not interfere with the
    // other tests.
    explicit Studio(runtime::Date date = {2024, 6, 1}) : GameTest({1136, 640}, date) {
        WK_World::savedIndex = saveSlots::key(0);
        world().currentRegionXML = world().parser->regionsVector.find("Seoul");
    }

    // Shows the result screen unless another state is named, then runs one step so that it is
    // ready to be read.
    template <class State = WK_ResultScreenState>
    void enter() {
        manager().changeGameStateInstant(std::make_shared<State>());
        step();
    }

    static overlay::Clip& presenter() { return clipAt("completedCostume"); }

    // Reads the label straight after the press, so a costume change has to be finished by the time
    // press returns.
    std::string costumeAfter(std::string_view button) {
        press(button);
        return presenter().currentLabel();
    }

    // Refers to the world's own player status, so values set here are those the screens read and
    // change.
    WK_Status& profile = *world().playerStatus;
    const int towns = static_cast<int>(world().parser->regionsVector.size());
};

class StudioInDecember : public Studio {
protected:
    StudioInDecember() : Studio({2024, 12, 3}) {}
};

TEST_F(Studio, ReportsTheLevelInHumanOrZombieWords) {
    profile.counterKills = 12;
    profile.counterInfected = 3;
    profile.collectedGold = 250;
    profile.elapsedTime = 65000;
    profile.firstTutorial = 2;
    WK_World::enemyCharSisa = 4;
    // The 40 survivors are the 4 still on the map and the people in these waiting squads. They are
    // counted by person: one for each of the 32 squads would give only 36.
    WK_World::squadsArray = {{"Army Squad", 2}, {"Granny", 30}};
    enter();
    EXPECT_EQ(text("screenTitle"), "Breaking News");
    EXPECT_EQ(text("newsText"), "Seoul has been attacked, 12 people have been killed, 3 people have been infected, "
                                "40 people have survived");
    for (const auto& [field, reading] : std::map<std::string, std::string>{
             {"kill", "12"}, {"infected", "3"}, {"survive", "40"}, {"gold", "250"}, {"time", "01:05"}})
        EXPECT_EQ(text("menuCM/" + field), reading);
    EXPECT_EQ(profile.totalKills, 12);
    EXPECT_TRUE(shows("tryAgainButton"));

    profile.counterKills = 7;
    // These two flags change the report: a killed reporter brings the zombie wording, and a
    // destroyed town takes away the button for trying again.
    profile.reporterKilled = world().currentRegionXML->destroyed = true;
    WK_World::enemyCharSisa = 0;
    WK_World::squadsArray.clear();
    enter();
    EXPECT_EQ(text("screenTitle"), "Zombie News");
    EXPECT_EQ(text("townName"), "Seoul has been destroyed");
    EXPECT_EQ(text("newsText"),
              "My horde has destroyed Seoul, 7 brains have been eaten, there were no brains left to be eaten");
    EXPECT_FALSE(shows("tryAgainButton"));
    // Counts visits to the result screen, two so far in this test.
    EXPECT_EQ(WK_World::fbOutCounter, 2);
}

TEST_F(Studio, CostumesStepRoundThoseOwned) {
    enter();
    EXPECT_FALSE(shows("nextCostumeButton"));

    profile.reporterKilled = true;
    // With three costumes owned the buttons appear. Stepping back from the first goes to the last,
    // and forward from the last to the first.
    profile.unlockedCostume = {"Normal Costume", "Chef Costume", "Knight Costume"};
    enter();
    EXPECT_EQ(costumeAfter("nextCostumeButton"), "Normal Costume");
    EXPECT_EQ(costumeAfter("prevCostumeButton"), "Knight Costume");
    EXPECT_EQ(costumeAfter("nextCostumeButton"), "Normal Costume");
    enter();
    EXPECT_EQ(costumeAfter("prevCostumeButton"), "Knight Costume");

    for (const auto& prize : world().allAchievements) {
        // Costumes are frame labels, so each prize that names one needs a frame of that name. An
        // empty name means the prize brings none.
        presenter().gotoAndStop(prize->priceCostume);
        EXPECT_TRUE(prize->priceCostume.empty() || presenter().currentLabel() == prize->priceCostume) << prize->name;
    }
}

TEST_F(StudioInDecember, ThePresenterIsSantaUnlessSheIsAZombie) {
    enter<WK_TriviaState>();
    EXPECT_EQ(presenter().currentLabel(), "Santa Costume");
    // Being a zombie outranks the season, and the costume is chosen on entry, hence the second
    // visit.
    profile.reporterKilled = true;
    enter<WK_TriviaState>();
    EXPECT_EQ(presenter().currentLabel(), "Zombie Costume");
    EXPECT_FALSE(shows("nextCostumeButton"));
}

TEST_F(Studio, SettlesTheEndOfTheCampaign) {
    struct Case {
        int notCompleted, notDestroyed, onContinueGame;
        bool officeOpen, saved;
        const char* next;
    };
    const auto office = world().parser->regionsVector.find("Weskan Office");
    // One town short of completion opens the office. With all completed the way leads to the
    // score, or to the world map if the player chose to go on. With all destroyed the ending comes
    // either way and no save is written. The closed office is tested first, because the loop does
    // not hide it again.
    for (const Case& level :
         {Case{2, 9, 0, false, true, "WK_WorldMapState"}, Case{1, 9, 0, true, true, "WK_WorldMapState"},
          Case{0, 9, 0, true, true, "WK_SubmitScoreState"}, Case{0, 1, 1, true, true, "WK_WorldMapState"},
          Case{0, 0, 1, true, false, "WK_EndingState"}, Case{0, 0, 0, true, false, "WK_EndingState"}}) {
        SCOPED_TRACE(testing::Message() << level.notCompleted << " to complete, " << level.notDestroyed
                                        << " to destroy");
        // Removes the save of the case before, so that a save found afterwards was written by this
        // visit.
        WK_Status::deleteGame(WK_World::savedIndex);
        profile.totalCompletedTown = towns - level.notCompleted;
        profile.totalDestroyedTown2 = towns - level.notDestroyed;
        profile.onContinueGame = level.onContinueGame;
        enter();
        EXPECT_EQ(!office->hidden && !office->locked, level.officeOpen);
        EXPECT_EQ(saveSlots::summary(WK_World::savedIndex).has_value(), level.saved);
        press("ScreenResult/backButton");
        settle();
        EXPECT_EQ(state(), level.next);
    }
}

TEST_F(Studio, TheObjectivePanelLeavesWithTheScreen) {
    enter();
    // The button is missing at first and appears once firstTutorial is 2.
    EXPECT_FALSE(shows("tryAgainButton"));
    profile.firstTutorial = 2;
    enter();
    press("objectivesButton");
    step(5);
    EXPECT_TRUE(shows("MapStats"));
    // Pressed with the panel still open, so leaving the screen must also remove the panel.
    press("tryAgainButton");
    until("WK_VorulentInGameState");
    EXPECT_FALSE(shows("MapStats"));
}

TEST_F(Studio, EveryTriviaSentenceComesOnceBeforeAnyComesAgain) {
    for (int round = 0; round < 2; ++round) {
        std::vector<std::string> shown(world().parser->trivia.size());
        // Draws as many sentences as there are, so each round must be a complete set in whatever
        // order. The second round shows that a new set begins after the first is used up.
        std::ranges::generate(shown, WK_TriviaState::nextTrivia);
        EXPECT_THAT(shown, testing::UnorderedElementsAreArray(world().parser->trivia));
    }
}

TEST_F(Studio, TriviaReturnsToTheSameWorldMap) {
    enter<WK_WorldMapState>();
    // Kept to compare identity later: the way back must lead to this very object and not to a new
    // map.
    const auto worldMap = WK_WorldMapState::current();
    step(30);
    press("newsButton");
    until("WK_TriviaState");
    EXPECT_THAT(world().parser->trivia, testing::Contains(text("newsText")));
    press("ScreenResult/backButton");
    until("WK_WorldMapState");
    EXPECT_EQ(WK_WorldMapState::current(), worldMap);
    EXPECT_TRUE(canPress("newsButton"));
}

TEST_F(Studio, TheEndingIsLeftByAWholeClickAndTakesItsMusicAlong) {
    enter<WK_EndingState>();
    const std::string track = audio::ambient().track();
    EXPECT_NE(track, "");
    // The finger lands on the button but slides off before lifting, which must not count as a
    // click.
    down(0, boxOf("continueButton").centre());
    step();
    move(0, {10, 10});
    step();
    up(0);
    step();
    EXPECT_FALSE(manager().gateMoving());
    press("continueButton");
    until("WK_SubmitScoreState");
    // The ending's track was playing in the ambient channel and must be gone once the next screen
    // is up.
    EXPECT_NE(audio::ambient().track(), track);
}

} // namespace
} // namespace game
