/*
 * Checks how challenges are worded and how the objective panel presents a city. The panel is built
 * once and then shown for one region after another, so several tests look for remains of the
 * previous region. On the world map it can start a level, which also decides the texture set and
 * the snow. Inside a level it covers the play, and closing it has to put back the hint finger and
 * the speed.
 */
#include "game/core/WK_TextureManager.h"
#include "game/data/WK_Parser.h"
#include "game/play/WK_ObjectiveBar.h"
#include "game/play/WK_VorulentInGameState.h"
#include "game/play/challengeText.h"
#include "platform/display/Node.h"
#include "platform/overlay/Clip.h"
#include "support/GameTest.h"

#include <algorithm>

namespace game {
namespace {

// Stores the value under the challenge's own id. The name goes into both the squad and the spell
// field, so one helper serves either kind, and an empty name stands for the general wording.
Challenge challenge(const std::string& id, const std::string& value, const std::string& name = "") {
    Challenge made;
    made.id = id;
    made.values[id] = value;
    made.bonus = 50;
    made.squadName = made.spellName = name;
    return made;
}

TEST(ChallengeText, WordsEachKind) {
    struct Case {
        Challenge challenge;
        std::string row;
        std::string tooltip;
    };
    // The row is written as HTML, so it passes through a text field and is compared as the plain
    // text a player would read.
    const auto field = overlay::TextField::create();
    // 125 splits into 2 minutes and 5 seconds, while 60 drops the seconds part. The row then keeps
    // its trailing space but the tooltip does not.
    for (const auto& [given, row, tooltip] : std::vector<Case>{
             {challenge("timeTrial", "125"), "Kill all in  2 minutes 5 seconds",
              "Win this level in at least 2 minutes and 5 seconds"},
             {challenge("timeTrial", "60"), "Kill all in  1 minutes ", "Win this level in at least 1 minutes"},
             {challenge("survive", "59"), "Survive for  59 seconds", "Survive in at least 59 seconds"},
             {challenge("killTotalSquads", "9"), "Kill  9 people", "Kill at least 9 people"},
             {challenge("killTotalSquads", "9", "Miner"), "Kill  9 Miner", "Kill at least 9 Miner"},
             {challenge("summonTotalSquads", "2"), "Summon  2 squads", "Summon at least 2 squads"},
             {challenge("summonTotalSquads", "2", "Brute"), "Summon  2 Brute", "Summon at least 2 Brute squads"},
             {challenge("killTotalSquadsWithSpell", "3"), "Kill  3 people with support",
              "Kill at least 3 people with any support"},
             {challenge("killTotalSquadsWithSpell", "3", "Goo"), "Kill  3 people with  Goo",
              "Kill at least 3 people with Goo support"}}) {
        const ChallengeText text = challengeText(given).value();
        field->setHtml(text.row);
        EXPECT_EQ(field->text(), row);
        EXPECT_EQ(text.tooltip, tooltip + "\n\nBonus 50 gold");
    }
}

class ObjectivePanel : public GameTest {
protected:
    // Members are initialised before this body runs, so city already points at the first region
    // and the tests begin with it unlocked.
    ObjectivePanel() { city->locked = false; }
    // Done in the destructor so that the panel also goes away when a failed assertion ends a test
    // early.
    ~ObjectivePanel() override { panel->destroy(); }

    // Builds the clip on the first call and reuses it afterwards. Stepping through the slide puts
    // the panel at rest before a test presses or measures anything.
    void open(const std::shared_ptr<WK_RegionMapXML>& region) {
        if (!panel->clip2)
            panel->init();
        panel->showDescription(region);
        step(slideFrames);
    }

    static constexpr int slideFrames = 20;
    const std::shared_ptr<WK_ObjectiveBar> panel = std::make_shared<WK_ObjectiveBar>();
    const std::shared_ptr<WK_RegionMapXML> city = world().parser->regionsVector[0];
};

TEST_F(ObjectivePanel, DescribesACityAndKeepsNothingOfItForTheNext) {
    // The population is the sum of the squads, 7 and 5, giving the 12 expected below.
    FixtureLevel::install("Hamlet", FixtureLevel{.squads = {{"Granny", "7"}, {"Doctor", "5"}}}.tmx());
    city->levelName = "Hamlet";
    city->useTextureNumber = WK_TextureManager::christmasAtlas;
    // The order matters, because shields and texts are numbered by position. The second entry is
    // expected to show no shield, yet the later ones keep their own numbers: gold stays at 2 and
    // survival at 3.
    city->achievements = {challenge("noSpell", "1"), challenge("juggle", "3"), challenge("gatherGold", "80"),
                          challenge("survive", "5"), challenge("noUpgrade", "1")};
    city->achievements[2].achieved = true;
    open(city);
    EXPECT_EQ(text("MapStats/townName"), city->name);
    EXPECT_EQ(text("MapStats/population"), "12");
    EXPECT_EQ(WK_TextureManager::useTextureNumber, WK_TextureManager::christmasAtlas);
    EXPECT_FALSE(shows("MapStats/shield1"));
    EXPECT_EQ(panel->clip2->clip("shield0").currentLabel(), "open");
    EXPECT_EQ(panel->clip2->clip("shield2").currentLabel(), "achieved");
    EXPECT_THAT(text("MapStats/reqText3"), testing::StartsWith("Survive for"));

    // The tooltip shows while the finger rests on the shield, so it is checked before the finger
    // lifts.
    down(0, panel->clip2->node("shield2").globalBounds().centre());
    step();
    EXPECT_TRUE(shows("ToolTipClip"));
    up(0);

    // A region with no level, challenges or known town. Whatever the first city filled in has to
    // be blanked, and the picture falls back to village0.
    open(std::make_shared<WK_RegionMapXML>(WK_RegionMapXML{.name = "Nowhere", .town = "unknown"}));
    for (const char* field : {"brief", "population", "reqText0"})
        EXPECT_EQ(panel->clip2->text(field).text(), "") << field;
    EXPECT_FALSE(shows("MapStats/shield0"));
    EXPECT_EQ(panel->clip2->clip("towns").currentLabel(), "village0");
}

TEST_F(ObjectivePanel, EveryCityHasItsOwnPicture) {
    panel->init();
    for (const auto& region : world().parser->regionsVector) {
        panel->showDescription(region);
        // The picture is chosen by frame label, so each region's levelName needs a frame of that
        // name in the clip.
        EXPECT_EQ(panel->clip2->clip("towns").currentLabel(), region->levelName);
    }
}

TEST_F(ObjectivePanel, StartsOnlyAnOpenCityAndOnlyFromTheWorldMap) {
    open(city);
    // Even an unlocked city offers no start button here, since the current state is not the world
    // map.
    EXPECT_FALSE(shows("MapStats/mediumButton"));

    manager().changeGameStateInstant(std::make_shared<WK_GameState>(StateKind::worldMap));
    // Sets one flag at a time and clears it again, showing that either is enough to block the
    // start.
    for (bool* obstacle : {&city->locked, &city->destroyed}) {
        *obstacle = true;
        open(city);
        EXPECT_FALSE(shows("MapStats/mediumButton"));
        EXPECT_FALSE(shows("MapStats/CursorTouch"));
        *obstacle = false;
    }
    open(city);
    EXPECT_TRUE(shows("MapStats/CursorTouch"));
    press("MapStats/mediumButton");
    until("WK_VorulentInGameState");
    EXPECT_EQ(world().currentRegionXML, city);
}

TEST_F(ObjectivePanel, SnowFallsOnTheSnowPoleCitiesAndNowhereElse) {
    for (const auto& continent : world().parser->mapsVector) {
        for (const ArrayEntry& entry : continent->regions) {
            open(world().parser->regionsVector.find(entry.text("name")));
            // Compares two truth values, so it fails both when a Snow Pole city lacks the winter
            // atlas and when another city has it.
            EXPECT_EQ(WK_TextureManager::useTextureNumber == WK_TextureManager::christmasAtlas,
                      continent->name == "Snow Pole")
                << entry.text("name");
        }
    }

    // Returns to the world map first, because the start button is offered there, and unlocks the
    // region so that the press can work.
    const auto start = [this](std::string_view name) {
        manager().changeGameStateInstant(std::make_shared<WK_GameState>(StateKind::worldMap));
        const auto region = world().parser->regionsVector.find(name);
        region->locked = false;
        open(region);
        press("MapStats/mediumButton");
    };
    // A reference to the live list, which the second start fills while the test watches it.
    const auto& sky = world().layerBehindFrontMenu->children();
    start("Beijing");
    until("WK_VorulentInGameState");
    step(slideFrames);
    EXPECT_THAT(sky, testing::IsEmpty());

    start("Santa Entrance");
    stepUntil([&sky] { return !sky.empty(); });
    // A copy that keeps these ten flakes within reach even if the live list changes during the
    // steps below.
    const auto flakes = sky;
    ASSERT_THAT(flakes, testing::SizeIs(10));
    std::vector<double> heights(flakes.size());
    std::ranges::transform(flakes, heights.begin(), [](const auto& flake) { return flake->y; });
    // A flake lives at least a second.
    step(25);
    for (std::size_t index = 0; index < flakes.size(); ++index) {
        EXPECT_TRUE(flakes[index]->parent());
        EXPECT_GT(flakes[index]->y, heights[index]);
    }
}

TEST_F(ObjectivePanel, InALevelItCoversTheHintFingerAndClosingResumesPlay) {
    world().currentRegionXML = city;
    const auto level = std::make_shared<WK_VorulentInGameState>();
    manager().changeGameStateInstant(level);
    step(slideFrames);
    level->cursorTouch->visible = true;
    // Leaves the game stopped at speed 0, so the speed of 1 expected later must come from closing
    // the panel.
    world().timeMultiplier = 0;
    world().pauseGame();
    open(city);
    // Opened twice on purpose: the second call finds the finger already hidden and must not
    // remember that as the state to restore.
    open(city);
    EXPECT_FALSE(level->cursorTouch->visible);

    press("MapStats/closeBut");
    step(slideFrames);
    EXPECT_FALSE(shows("MapStats"));
    EXPECT_TRUE(level->cursorTouch->visible);
    EXPECT_EQ(world().timeMultiplier, 1);
    EXPECT_FALSE(world().gamePaused);
}

} // namespace
} // namespace game
