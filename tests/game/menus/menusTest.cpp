/*
 * Drives the menu screens as a player would, by taps, keys and frames, and checks what they show,
 * save and start. A test opens a state, presses a control, waits with until() for the state behind
 * the gate, then reads the overlay, profile() or world(). The middle slot saved by MenuTest is the
 * common starting point; WK_World::savedIndex decides which slot saveGame() writes, so tests that
 * fill several slots set it before each save.
 */
#include "MenuTest.h"
#include "game/data/WK_SpellXML.h"
#include "game/menus/WK_ChooseNameState.h"
#include "game/menus/WK_CrestwoldIntro.h"
#include "game/menus/WK_GameMenuChooser.h"
#include "game/menus/WK_MainMenuState.h"
#include "game/menus/WK_NewsBar.h"
#include "game/menus/WK_ProfileState.h"
#include "platform/audio/audio.h"
#include "platform/display/Node.h"
#include "platform/net/net.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using testing::ElementsAre;

TEST_F(MenuTest, IntroCannotBeSkippedAndLeadsToTheMainMenu) {
    manager().changeGameStateInstant(std::make_shared<WK_CrestwoldIntro>());
    step(30);
    EXPECT_EQ(overlay::findInstance("CWIntroClipOnly")->alpha, 1);
    tap({568, 320});
    // The 32 stands for the frames already spent, 30 of them stepped above. The gate must
    // therefore start 37 to 41 frames after the tap, which shows that the tap did not cut the
    // intro short.
    EXPECT_NEAR(32 + stepUntil([] { return manager().gateMoving(); }), 71, 2);
    until("WK_MainMenuState");
    EXPECT_FALSE(shows("CWIntroClipOnly"));
}

TEST_F(MenuTest, AttractLevelKeepsBothSidesStockedAndIsGoneAfterwards) {
    open<WK_MainMenuState>();
    EXPECT_EQ(audio::music().track(), profile().menuSounds.front());
    EXPECT_TRUE(world().layerBehindFrontMenu->children().empty()) << "no snow";
    int fullFrames = 0;
    int zombieFrames = 0;
    const int frames = 1800;
    for (int frame = 0; frame < frames; ++frame) {
        step();
        // The counter may pass squadMax by one, and the next line counts such a frame as full.
        // ASSERT ends the test at the first frame beyond that.
        ASSERT_LE(WK_World::squadCounter, WK_World::squadMax + 1);
        fullFrames += WK_World::squadCounter > WK_World::squadMax;
        zombieFrames += !world().unitListPlayer.empty();
    }
    EXPECT_GT(profile().counterKills, 0);
    // Gaps while a fallen squad is replaced are tolerated: more than 1620 of the 1800 frames must
    // be stocked.
    EXPECT_GT(fullFrames, frames * 0.9);
    EXPECT_GT(zombieFrames, frames * 0.9);

    press("playButton");
    until("WK_ProfileState");
    // Leaving for the profile screen must take the menu's level and its units away.
    EXPECT_EQ(world().gameLevel, nullptr);
    EXPECT_TRUE(world().unitListEnemy.empty());
    EXPECT_EQ(text("slotLocal1/shield"), "1250");
}

TEST_F(MenuTest, AttractLevelSkipsSquadsWithoutARecord) {
    world().undeadSquads.clear();
    open<WK_MainMenuState>();
    // Replaced once the menu's level is running, so the 60 frames have just a name without a
    // record to draw from. The counter must not rise for a squad that never appears.
    WK_World::squadsArray = {{"Nobody", 1}};
    WK_World::squadCounter = 0;
    step(60);
    EXPECT_EQ(WK_World::squadCounter, 0);
    EXPECT_TRUE(world().unitListPlayer.empty());
}

struct DecemberMenuTest : MenuTest {
    // The date goes in through the constructor because the game is set up with it before a test
    // body runs.
    DecemberMenuTest() : MenuTest({2024, 12, 24}) {}
};

TEST_F(DecemberMenuTest, HasSnowAndTheJingle) {
    open<WK_MainMenuState>();
    EXPECT_EQ(audio::music().track(), "SongJingleBells");
    EXPECT_FALSE(world().layerBehindFrontMenu->children().empty()) << "snow";
}

TEST_F(MenuTest, PromotionAndLogosOpenTheirPagesAndThePromotionFoldsAway) {
    std::vector<std::string> pages;
    const Handle watching = net::onOpenWebPage().connect([&](const std::string& page) { pages.push_back(page); });
    open<WK_MainMenuState>();
    EXPECT_FALSE(shows("ScreenNews"));
    EXPECT_FALSE(shows("newsButton"));
    press("vorulentVantailButton");
    press("hideButton");
    step(slideFrames);
    // Once folded away, the panel must leave neither button within reach of a tap.
    EXPECT_FALSE(canPress("vorulentVantailButton"));
    EXPECT_FALSE(canPress("hideButton"));

    press("creditButton");
    until("WK_CreditMenuState");
    press("weskanLogo");
    press("crestwoldLogo");
    EXPECT_THAT(pages, ElementsAre("https://weskan.example.org/vantail", "https://weskan.example.org/",
                                   "https://crestwold.example.org/"));
    press("backButton");
    until("WK_MainMenuState");

    // The second list starts afresh, so it holds the logos of the main menu, the profile screen
    // and the mode chooser alone.
    pages.clear();
    press("publisher/logo");
    press("maker/weskanLogo");
    open<WK_ProfileState>();
    press("maker/clip");
    open<WK_GameMenuChooser>();
    press("maker/logo");
    const std::string maker = "https://weskan.example.org/";
    EXPECT_THAT(pages, ElementsAre("https://crestwold.example.org/", maker, maker, maker));
}

TEST_F(MenuTest, NewsPagesWrapRoundWithOnePictureAtATime) {
    WK_World::news = {{"First", "1/2/2024", "a<br>b", "NewsPictureEndless"},
                      {"Second", "3/4/2024", "c", "NewsPictureSnowPole"},
                      {"Third", "5/6/2024", "d", "NoSuchPicture"}};
    const auto panel = std::make_shared<WK_NewsBar>();
    panel->init();
    panel->show();
    step(slideFrames);
    EXPECT_EQ(text("description"), "1/2/2024 :\n\na\nb");
    // From page 1, going back wraps to 3, whose picture does not exist, and going forward wraps to
    // 1. One child on page 2, not two, shows that the picture of page 1 was removed.
    const std::tuple<const char*, const char*, std::size_t> turns[] = {
        {"prevButton", "Page 3/3", 0}, {"nextButton", "Page 1/3", 1}, {"nextButton", "Page 2/3", 1}};
    for (const auto& [button, page, pictures] : turns) {
        press(button);
        EXPECT_EQ(text("page"), page);
        EXPECT_EQ(panel->clip2->clip("imagePlaceHolder").children().size(), pictures) << page;
    }
    press("closeBut");
    step(slideFrames);
    EXPECT_FALSE(shows("ScreenNews"));
    // The test made this panel itself, outside any game state, so it also has to take it down.
    panel->destroy();
}

TEST_F(MenuTest, SlotsShowTheirSavesAndASecondSlotPressedUnderTheGateIsNotTaken) {
    profile().totalFinishedTheGame = 2;
    profile().saveGame();
    WK_World::savedIndex = saveSlots::key(2);
    profile().name = "Bo";
    profile().gold = 0;
    profile().saveGame();
    WK_World::savedIndex = saveSlots::key(1);
    // This name is not saved. Finding "Ada" at the end proves that the slot was loaded and the
    // profile in memory not simply kept.
    profile().name = "Someone else";
    open<WK_ProfileState>();
    EXPECT_EQ(text("slotLocal1/time"), "1/Jun 12:0");
    EXPECT_EQ(text("slotLocal2/title"), "Bo");
    EXPECT_EQ(text("slotLocal2/shield"), "") << "no gold shows no figure";
    EXPECT_EQ(text("slotLocal1/starCounter/counter"), "x 2");
    EXPECT_FALSE(shows("slotLocal0/starCounter"));

    // No wait for the gate comes between the two taps, so the second lands while the first slot is
    // already being opened.
    tap(boxOf("slotLocal1").centre());
    tap(boxOf("slotLocal2").centre());
    until("WK_GameMenuChooser");
    EXPECT_EQ(WK_World::savedIndex, "local1");
    EXPECT_EQ(profile().name, "Ada");
}

TEST_F(MenuTest, ANewGameAfterAnotherSlotWasLoadedInheritsNothingFromIt) {
    // Starts a new game in an empty slot with the offered name and returns what is saved for it.
    // The index is erased because it differs between slots and would spoil the comparison.
    const auto playerAfterNewGameIn = [this](const std::string& slot) {
        open<WK_ProfileState>();
        press(slot);
        until("WK_ChooseNameState");
        press("okButton");
        until("WK_TutorialState");
        profile().saveGame();
        auto progress = saveSlots::progress(WK_World::savedIndex);
        progress.erase("index");
        return progress;
    };
    // Taken before slot 1 is filled and loaded, as the yardstick for a player without leftovers.
    const auto fresh = playerAfterNewGameIn("slotLocal0");

    WK_World::savedIndex = saveSlots::key(1);
    // Each value is 3 so that whatever survives into the next new game differs from the fresh one.
    profile().bestEndlessWave = profile().totalFinishedTheGame = profile().totalGetAchievements = 3;
    profile().totalCompletedTown = profile().totalDestroyedTown2 = profile().totalChallengeAchieved = 3;
    profile().totalKills = profile().totalUpgrades = profile().days = profile().speedLevel = 3;
    profile().totalKilledSquads = {{"Cook", 3}};
    profile().saveGame();
    open<WK_ProfileState>();
    press("slotLocal1");
    until("WK_GameMenuChooser");
    // diff() yields a JSON patch, which is an empty array when both are equal; as text, a failure
    // names the fields that leaked.
    EXPECT_EQ(nlohmann::json::diff(fresh, playerAfterNewGameIn("slotLocal2")).dump(), "[]");
}

TEST_F(MenuTest, NameEntryRefusesAnEmptyNameAndStartsANewGameWithAnyOther) {
    open<WK_ChooseNameState>();
    press("ScreenNewGame/title");
    key(drive::Key::enter);
    EXPECT_EQ(text("WarningSmall/content"), "Insert your name to continue");
    // While the notice is up, neither text nor Enter may reach the name field behind it.
    type("behind the notice");
    key(drive::Key::enter);
    EXPECT_FALSE(manager().gateMoving());
    press("WarningSmall/okButton");

    press("ScreenNewGame/title");
    type(" Bo");
    // The first tap on the field cleared the offered name, but a second one keeps what was typed:
    // " Bo" and "b" make " Bob", leading space included.
    press("ScreenNewGame/title");
    type("b");
    EXPECT_EQ(profile().name, "Ada");
    key(drive::Key::enter);
    EXPECT_EQ(profile().name, " Bob");
    EXPECT_EQ(profile().gold, profile().initialGold);
    until("WK_TutorialState");
}

TEST_F(MenuTest, NameEntryTakesTheKeysAtOnceAsIfItsFieldHadBeenTapped) {
    struct FirstKey {
        std::function<void()> send;
        std::string text;
    };
    // Without a tap first, each key must act on a cleared field. Enter has to be the last case,
    // because the notice it raises is used after the loop.
    for (const auto& [send, expected] : std::vector<FirstKey>{
             {[this] { type("Bo"); }, "Bo"},
             {[this] { key(drive::Key::backspace); }, ""},
             {[this] { key(drive::Key::enter); }, ""},
         }) {
        open<WK_ChooseNameState>();
        send();
        EXPECT_EQ(text("ScreenNewGame/title"), expected);
    }
    EXPECT_EQ(text("WarningSmall/content"), "Insert your name to continue");
    type("behind the notice");
    EXPECT_EQ(text("ScreenNewGame/title"), "");

    // The notice is closed and the name begun within one frame.
    down(0, boxOf("WarningSmall/okButton").centre());
    up(0);
    application().post(platform::runtime::input::Text{"Cy"});
    step(2);
    EXPECT_FALSE(shows("WarningSmall"));
    // Enter is accepted just if the text posted with the closing tap was not lost to the notice.
    key(drive::Key::enter);
    EXPECT_EQ(profile().name, "Cy");
}

TEST_F(MenuTest, StoryThenEndlessInQuickSuccessionLosesNothing) {
    // Neither value is saved here, so the load at the end finds them only if going to the map
    // saved them. Had the second tap started endless mode, the speed level would be 0.
    profile().speedLevel = 3;
    profile().spellQuantity["Grenade"] = 4;
    open<WK_GameMenuChooser>();
    EXPECT_FALSE(shows("endlessMode/desc"));
    tap(boxOf("storyMode").centre());
    tap(boxOf("endlessMode").centre());
    until("WK_WorldMapState");

    profile().loadGame(WK_World::savedIndex);
    EXPECT_EQ(profile().speedLevel, 3);
    EXPECT_EQ(profile().spellQuantity["Grenade"], 4);
}

TEST_F(MenuTest, EndlessModeShowsTheBestWaveAndStartsWithTheVirusAlone) {
    profile().bestEndlessWave = 12;
    profile().speedLevel = 3;
    world().playerSquad = {world().undeadSquads.front()};
    open<WK_GameMenuChooser>();
    EXPECT_EQ(text("endlessMode/desc"), "BEST WAVE : 12");
    press("endlessMode");
    until("WK_InGameEndlessState");
    EXPECT_EQ(profile().speedLevel, 0);
    EXPECT_TRUE(world().playerSquad.empty());
    // The squad and speed level set above must not carry over into an endless run.
    EXPECT_THAT(world().playerSpell, ElementsAre(world().allSpells.find("Virus")));
}

} // namespace
} // namespace game
