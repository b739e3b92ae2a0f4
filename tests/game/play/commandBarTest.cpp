/*
 * Drives the in-level HUD through simulated touches and checks what reaches the map: supports and
 * squads being armed, placed, refused or cooled down, then the speed buttons, the panels, the coin
 * text and the clock. A typical test enters a level, presses a button to arm something, taps the
 * map and reads the result from the profile counters or from a clip addressed by its path. Level
 * properties, quantities and squad choices are set before open or start is called. The tests share
 * the world and profile that PlayTest gives them, so a count read at the end covers the whole
 * test.
 */
#include "PlayTest.h"
#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_Warning.h"
#include "game/effects/WK_Coin.h"
#include "game/play/WK_InGameEndlessState.h"
#include "game/play/WK_MinimapMenu.h"
#include "platform/audio/audio.h"
#include "platform/display/Stage.h"
#include "platform/overlay/capture.h"

#include <fmt/core.h>

namespace game {
namespace {

class CommandBar : public PlayTest {
protected:
    // Index 1 is the support behind spellButton1. The reference leads to the world's own entry, so
    // a test that sets a delay here changes what the level uses.
    static WK_SpellXML& grenade() { return *world().playerSpell[1]; }
    static int uses(const std::string& support) { return profile().usedSpells.get(support); }
};

// Tries one way after another of tapping too early or in the wrong place, then requires that the
// Virus is still unused and the clock still at zero. A single good tap then starts bullets, music
// and clock together.
TEST_F(CommandBar, TheVirusWaitsForTheBlindTheGuardAndGoodGround) {
    level.properties.emplace_back("soundAfter", "AfterInfection");
    open();
    EXPECT_EQ(text("BlindWarning/objective"), "OBJECTIVE : \nKILL 1");
    // Frame 3 marks the armed button, so the first support is armed on entry without a press.
    EXPECT_EQ(button("spellButton0").currentFrame(), 3);
    // The first tap falls on the blind and the second comes before the guard has run out. Neither
    // may place the Virus.
    tapMap();
    tapMap();
    waitForGuard();
    tapMap(wall);
    EXPECT_TRUE(shows("CrossSign"));
    for (const Point onHud : {Point{600, 521}, Point{20, 470}, Point{640, 99}})
        tap(onHud);
    // The second finger turns this into a two-finger gesture. Lifting the first finger afterwards
    // must not count as a tap, even though it never moved.
    down(0, {500, 300});
    step();
    down(1, {600, 300});
    step();
    up(1);
    step();
    up(0);
    // Forty steps are more than a second at 30 steps a second, so a clock that had started early
    // would no longer read 00:00.
    step(40);
    EXPECT_EQ(uses("Virus"), 0);
    EXPECT_EQ(text("ScreenTRMenu/time"), "00:00");

    tapMap();
    EXPECT_EQ(world().bulletListPlayer.size(), 4);
    EXPECT_EQ(audio::music().track(), "AfterInfection");
    EXPECT_EQ(text("spellButton0/quantity"), "0");
    // The one charge is spent, so arming and tapping again must leave the use count at 1.
    press("spellButton0");
    tapMap();
    EXPECT_EQ(uses("Virus"), 1);
    step(30);
    EXPECT_EQ(text("ScreenTRMenu/time"), "00:01");
}

// Arms something, opens a dialog over it and taps three times: behind the dialog, right after
// closing it, and once the guard has run out. The last tap alone may act, and it also shows that
// the armed choice survived the dialog.
TEST_F(CommandBar, AnOpenDialogKeepsTapsOffTheMapAndItsGuardOutlastsIt) {
    profile().spellQuantity[grenade().name] = 1;
    start();
    // Adds supports and squads together, so one running total serves all three cases whichever
    // kind was armed.
    const auto acts = [] { return profile().usedSpells.sum() + profile().summonedSquads.sum(); };
    const auto askToQuit = [this] { key(runtime::Key::back); };
    const auto notify = [] { WK_Warning::show("Note"); };
    const struct {
        const char* armed;
        std::function<void()> open;
        const char* close;
    } cases[] = {
        {"spellButton1", askToQuit, "WarningSmall/cancelButton"},
        {"unitButton0", notify, "WarningSmall/okButton"},
        {"spellButton0", askToQuit, "WarningSmall/cancelButton"},
    };
    for (int done = 0; const auto& [armed, open, close] : cases) {
        SCOPED_TRACE(armed);
        press(armed);
        // Inside the loop this name is the callback of the case and hides the fixture's open.
        open();
        tapMap(besideTheBox);
        // Down and up fall within one step, a tap too quick to be seen as a held finger. It must
        // be refused just like the ordinary tap before it.
        down(0, Camera::toScreen(besideTheBox));
        up(0);
        step();
        EXPECT_EQ(acts(), done);
        EXPECT_GT(world().elapsedTime, 0) << "the battle goes on behind the dialog";
        EXPECT_GT(world().timeMultiplier, 0);
        press(close);
        tapMap(besideTheBox);
        EXPECT_EQ(acts(), done);
        waitForGuard();
        tapMap(besideTheBox);
        // The total rises by one per case, 0 to 1 in the first, and the new value is what the next
        // case must hold on to.
        EXPECT_EQ(acts(), ++done);
    }
}

// Follows a finger across the opening and closing of a dialog. A touch belongs to whatever was
// there when it went down, so its release must not act on what lies beneath later.
TEST_F(CommandBar, APressThatADialogTookTapsNothingOnceItHasClosed) {
    open();
    key(runtime::Key::back);
    press("WarningSmall/cancelButton");
    EXPECT_TRUE(shows("BlindWarning")) << "the finger that cancelled lifts over the blind";
    press("BlindWarning");
    waitForGuard();

    // The finger lands on the map with the Virus armed, and the dialog appears before it lifts.
    // That release must not place anything.
    down(0, Camera::toScreen(field));
    step();
    key(runtime::Key::back);
    up(0);
    step();
    // The position is read while the dialog is up, because the press below is made by hand to hold
    // the finger down for 20 steps.
    const Point cancel = boxOf("WarningSmall/cancelButton").centre();
    down(0, cancel);
    step(20);
    up(0);
    step();
    EXPECT_FALSE(shows("WarningSmall"));
    EXPECT_EQ(uses("Virus"), 0);
    // The Virus is still armed after both interrupted touches, so a plain tap places it without
    // another press.
    tapMap();
    EXPECT_EQ(uses("Virus"), 1);
}

TEST_F(CommandBar, CancelDisarmsAndTheHintFingerLeadsFromButtonToMap) {
    start();
    // Converts the cursor's own origin to screen coordinates and asks whether it lies within the
    // button's bounds.
    const auto fingerIsOn = [](const char* name) {
        return button(name).globalBounds().contains(overlay::findInstance("CursorTouch")->localToGlobal({}));
    };
    // Cancelling disarms the Virus, so the next map tap does nothing and the finger goes back to
    // its button. From there it leads to the map, then to the unused squad, and disappears once
    // both have been placed.
    press("ScreenBLMenu/cancelButton");
    waitForGuard();
    tapMap();
    EXPECT_EQ(uses("Virus"), 0);
    EXPECT_TRUE(fingerIsOn("spellButton0"));
    press("spellButton0");
    EXPECT_EQ(text("CursorTouch/txt"), "TAP ANYWHERE");
    tapMap();
    EXPECT_TRUE(fingerIsOn("unitButton0"));
    press("unitButton0");
    tapMap();
    EXPECT_FALSE(shows("CursorTouch"));
}

TEST_F(CommandBar, ASquadIsPlacedOnceAtItsLevelAndLeavesRoomForHumans) {
    const WK_SquadXML& squad = *world().playerSquad[0];
    profile().unitLevelList[squad.name] = 2;
    start();
    // Taken after the level has placed its own squads, so the later comparison measures the
    // player's squad alone.
    const int humansAndOthers = WK_World::squadCounter;
    // The wall tap is refused but must not use up the squad, which the field tap then places. The
    // second round finds it spent and must change nothing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        press("unitButton0");
        tapMap(wall);
        tapMap();
    }
    // Stops the test on a wrong size, because the first unit is read next.
    ASSERT_EQ(world().unitListPlayer.size(), squad.chars.size());
    EXPECT_EQ(world().unitListPlayer[0]->level, 2);
    EXPECT_EQ(WK_World::squadCounter, humansAndOthers + 1);
    EXPECT_EQ(profile().summonedSquads.get(squad.name), 1);
    EXPECT_EQ(button("unitButton0").alpha, 0.5);
    EXPECT_EQ(uses("Virus"), 0);
}

TEST_F(CommandBar, AHeroWhoOpensTheLevelSpeaksBeforeItsMusicIsHeard) {
    level.properties.emplace_back("soundAfter", "AfterInfection");
    // Picks the first hero other than Pellick, who brings a song of his own and is tested
    // separately below.
    world().playerSquad = {*std::ranges::find_if(
        world().undeadSquads, [](const auto& squad) { return squad->isHero != 0 && squad->name != "Pellick"; })};
    start();
    press("unitButton0");
    tapMap();
    EXPECT_EQ(audio::music().track(), "AfterInfection");
    // The new track is already loaded but silent, while the level clock has started. The wait at
    // the end succeeds once the volume rises.
    EXPECT_EQ(audio::music().volume(), 0);
    EXPECT_TRUE(world().startTimer);
    stepUntil([] { return audio::music().volume() > 0; });
}

TEST_F(CommandBar, PellickKeepsHisSongAndHoldsTheClockWhileHeDances) {
    level.properties.emplace_back("soundAfter", "AfterInfection");
    world().playerSquad = {world().allSquads.find("Pellick")};
    start();
    const std::string before = audio::music().track();
    press("unitButton0");
    tapMap();
    const std::string song = audio::music().track();
    EXPECT_THAT(song, testing::Not(testing::AnyOf(before, "AfterInfection")));
    // The dance holds the clock for 4.5 seconds, which is 135 steps at 30 a second, give or take
    // 3.
    EXPECT_NEAR(stepUntil([] { return world().startTimer; }), 4.5 * 30, 3);
    // Placing a support would normally bring in the AfterInfection track, but here the song has to
    // go on.
    press("spellButton0");
    tapMap();
    EXPECT_EQ(uses("Virus"), 1);
    EXPECT_EQ(audio::music().track(), song);
}

TEST_F(CommandBar, EndlessSquadsComeOutOfStockAtLevelOne) {
    // Gives every city the fixture map, so the endless state loads it whichever city it goes to.
    for (const auto& city : world().parser->regionsVector)
        city->levelName = "Fixture";
    // Two squads, of which the first alone gets stock. The second stays at zero and faded for the
    // whole test.
    world().playerSquad = {world().undeadSquads[0], world().undeadSquads[1]};
    const std::string stocked = world().playerSquad[0]->name;
    profile().squadQuantity[stocked] = 2;
    profile().unitLevelList[stocked] = 3;
    start<WK_InGameEndlessState>();
    EXPECT_FALSE(shows("ScreenTLMenu/objective"));
    EXPECT_EQ(button("unitButton1").alpha, 0.5);
    // Starting from 2, the stock reads 1, then 0, and the third attempt leaves it at 0. Pressing
    // the empty second button must not take the arming away from the first.
    for (const char* left : {"1", "0", "0"}) {
        press("unitButton0");
        press("unitButton1");
        tapMap();
        EXPECT_EQ(text("unitButton0/quantity"), left);
    }
    EXPECT_EQ(text("unitButton1/quantity"), "0");
    EXPECT_EQ(profile().summonedSquads.get(stocked), 1);
    // The profile holds level 3 for this squad, but endless play must ignore it.
    EXPECT_EQ(world().unitListPlayer[0]->level, 1);
}

TEST_F(CommandBar, ACoolingSupportShowsItsPieAndCannotBeArmed) {
    // One second of cooldown and two charges: the first use starts the cooldown, the second is the
    // last.
    grenade().delay = 1000;
    profile().spellQuantity[grenade().name] = 2;
    start();
    // The pie is the button's last child. The reference is kept across many steps, so the button
    // must resize and hide this node, not replace it.
    const overlay::Node& pie = *button("spellButton1").children().back();
    press("spellButton1");
    tapMap();
    press("spellButton0");
    // Pressing the cooling button must leave the Virus armed, so the first button stays on frame
    // 3.
    press("spellButton1");
    EXPECT_EQ(button("spellButton0").currentFrame(), 3);
    EXPECT_EQ(button("spellButton1").currentFrame(), 1);
    EXPECT_EQ(button("spellButton1").alpha, 0.5);
    EXPECT_NEAR(pie.width(), 40, 2);
    step(20);
    EXPECT_NEAR(pie.width(), 20, 2);
    step(6);
    EXPECT_FALSE(pie.visible);
    EXPECT_EQ(button("spellButton1").alpha, 1);

    press("spellButton1");
    tapMap();
    EXPECT_EQ(uses(grenade().name), 2);
    EXPECT_FALSE(grenade().coolDown) << "the last charge starts no cooldown";
    EXPECT_EQ(button("spellButton1").alpha, 0.5);
}

TEST_F(CommandBar, EveryShippedSupportPlaysOutAndLeavesNothingBehind) {
    for (const auto& spell : world().allSpells) {
        SCOPED_TRACE(spell->name);
        world().playerSpell = {spell};
        profile().spellQuantity[spell->name] = 1;
        start();
        // The level has a single support and it is armed on entry, so the tap needs no button
        // press.
        tapMap();
        EXPECT_EQ(uses(spell->name), 1);
        // With one charge this use is the last, which normally starts no cooldown. Traps are the
        // exception.
        EXPECT_EQ(spell->coolDown, spell->spellType == "trap");
        step(40);
    }
    // Replacing the last level with a bare state forces its clean-up, after which neither effects
    // nor HUD clips may remain.
    manager().changeGameStateInstant(std::make_shared<WK_GameState>());
    EXPECT_TRUE(world().layerBehindDynamicObjects->children().empty());
    for (const char* clip : {"ScreenBLMenu", "ScreenTLMenu", "ScreenTRMenu", "CursorTouch"})
        EXPECT_FALSE(shows(clip));
}

// Passes the screen size of the current parameter to PlayTest, so the same test runs on a wide and
// a small screen.
class StatusPanel : public PlayTest, public testing::WithParamInterface<runtime::Size> {
protected:
    StatusPanel() : PlayTest(GetParam()) {}
};

TEST_P(StatusPanel, TakesNoTapsOnTheMapButItsNeighbourhoodDoes) {
    start();
    const Rect panel = boxOf("ScreenTRMenu/status");
    // Two opposite corners, one pixel inside, and the centre. Each is tapped normally and then
    // with down and up in one step.
    for (const Point onPanel :
         {Point{panel.x + 1, panel.y + 1}, panel.centre(), Point{panel.right() - 1, panel.bottom() - 1}}) {
        tap(onPanel);
        down(0, onPanel);
        up(0);
        step();
    }
    EXPECT_EQ(profile().usedSpells.sum(), 0);
    // Two pixels beyond the right edge the map must answer again, so the blocked area cannot be
    // larger than the panel there.
    tap({panel.right() + 2, panel.centre().y});
    EXPECT_EQ(profile().usedSpells.sum(), 1);
}

INSTANTIATE_TEST_SUITE_P(WideAndSmall, StatusPanel, testing::Values(runtime::Size{1136, 640}, runtime::Size{480, 320}),
                         [](const auto& screen) {
                             return fmt::format("{}x{}", screen.param.width, screen.param.height);
                         });

using Hud = PlayTest;

TEST_F(Hud, SpeedButtonsSetTheSpeedOfThisLevelAndTheNext) {
    start();
    press("fastForward");
    EXPECT_EQ(text("acceleration"), "2X");
    // A new level starts without touching the speed buttons, so the 2 must have been carried over.
    start();
    EXPECT_EQ(world().timeMultiplier, 2);
    press("ScreenTLMenu/pause");
    EXPECT_TRUE(world().gamePaused);
    EXPECT_TRUE(shows("ScreenTLMenu/resume"));
    // While paused, this one button both resumes play and brings the speed back from 2 to 1.
    press("normalSpeed");
    EXPECT_FALSE(world().gamePaused);
    EXPECT_EQ(world().timeMultiplier, 1);
    EXPECT_EQ(WK_World::lastSpeed, 1);
    EXPECT_EQ(profile().usedSpells.sum(), 0) << "a press on the HUD is no tap on the map";
}

TEST_F(Hud, EachPanelStopsTheLevelAndLeavesWithIt) {
    // Counted before any level opens, to be compared with what is left at the end.
    const std::size_t before = overlay::visibleInstances().size();
    for (const char* opener : {"ScreenTLMenu/option", "ScreenTLMenu/objective", "ScreenTRMenu/camera"}) {
        // Starting again with the previous panel still open makes the level itself remove it.
        start();
        press(opener);
        step(30);
        EXPECT_EQ(world().elapsedTime, 0) << opener;
    }
    manager().changeGameStateInstant(std::make_shared<WK_GameState>());
    EXPECT_EQ(overlay::visibleInstances().size(), before);
}

TEST_F(Hud, ASnapshotHasTheBalloonsButNotTheBar) {
    start();
    const auto balloon = overlay::Graphics::create();
    balloon->beginFill(0xFF00FF);
    balloon->drawRect({100, 100, 20, 20});
    WK_NativeOverlay::layerChat->addChild(balloon);
    const display::Bitmap snapshot = overlay::captureOverBattlefield(*WK_NativeOverlay::layerChat);
    // The balloon covers 100 to 120 both ways, so 110 is inside it. The capture adds full alpha in
    // front of the colour.
    EXPECT_EQ(snapshot.at(110, 110), 0xFFFF00FF);
    // At a point on the bar the snapshot must match the stage alone, without the HUD drawn over
    // it.
    EXPECT_EQ(snapshot.at(568, 530), display::stage().capture().at(568, 530));
}

TEST_F(Hud, TheLastCoinShowsForTwoSeconds) {
    start();
    // The second coin arrives after 45 steps, replaces the first amount instead of adding to it,
    // and restarts the two seconds. The text is there after 59 more steps and gone after 61,
    // around the 60 that make two seconds.
    WK_Coin::onArrival().emit(5);
    step(45);
    WK_Coin::onArrival().emit(7);
    step(59);
    EXPECT_EQ(text("bonusGold"), "+7");
    step(2);
    EXPECT_EQ(text("bonusGold"), "");
}

TEST(HudClock, HasAtLeastTwoDigitsOfMinutes) {
    // Milliseconds are cut, not rounded: 65999 is 65 whole seconds, or 01:05. The next value is
    // 6000 seconds, so the minutes grow to three digits.
    EXPECT_EQ(WK_MinimapMenu::clockText(65999), "01:05");
    EXPECT_EQ(WK_MinimapMenu::clockText(6000000), "100:00");
}

} // namespace
} // namespace game
