/*
 * Plays a level with one summoning challenge through the real screens and follows its gold from
 * the banner to the save slot. The test then wins the level and leaves by way of the world map and
 * main menu.
 */
#include "../play/PlayTest.h"
#include "game/core/numbers.h"
#include "game/profile/saveSlots.h"

namespace game {
namespace {

using ChallengeInPlay = PlayTest;

TEST_F(ChallengeInPlay, IsAnnouncedAndPaidOnceAndItsGoldReachesTheSaveSlot) {
    WK_World::savedIndex = saveSlots::key(0);
    profile().autoShowLabChecked = false;
    // The challenge is complete before start begins the level.
    Challenge& summon = region().achievements.emplace_back();
    summon.id = "summonTotalSquads";
    summon.values[summon.id] = "1";
    summon.bonus = 70;
    const double before = profile().gold;

    start();
    press("unitButton0");
    waitForGuard();
    tapMap();
    stepUntil([] { return shows("Popup/info"); });
    EXPECT_EQ(text("Popup/info"), "Summon 1 squads\n+70 gold");
    stepUntil([] { return !shows("Popup/info"); });
    EXPECT_EQ(profile().gold, before + 70);

    killAll(Side::enemy);
    until("WK_ResultScreenState");
    press("ScreenResult/backButton");
    until("WK_WorldMapState");
    const std::string gold = toText(profile().gold);
    // Winning may add gold of its own, so only a lower bound holds here. The slot is compared with
    // the sum read at this point.
    EXPECT_GE(profile().gold, before + 70);
    EXPECT_EQ(text("menuTL/orbs"), gold);

    press("menuButton");
    stepUntil([this] { return canPress("quitButton"); });
    press("quitButton");
    press("WarningSmall/okButton");
    until("WK_MainMenuState");
    press("playButton");
    until("WK_ProfileState");
    EXPECT_EQ(text("slotLocal0/shield"), gold);
}

} // namespace
} // namespace game
