/*
 * Plays the pause between waves of the endless mode: the shop with its random offers and fixed
 * upgrades, the loadout it fills, and the screen after a lost wave. The tests set up the player's
 * status and the wave, open a screen, press its controls and read back both the shown texts and
 * the status behind them. Random offers are made repeatable in two ways, by feeding the draw
 * chosen numbers or by searching for a seed that yields the wanted icon.
 */
#include "game/data/WK_CharacterRace.h"
#include "game/data/WK_SpellXML.h"
#include "game/data/WK_SquadXML.h"
#include "game/endless/WK_EndlessModeLoseState.h"
#include "game/endless/WK_UpgradeEndlessState.h"
#include "game/profile/WK_Status.h"
#include "game/profile/saveSlots.h"
#include "platform/runtime/runtime.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using testing::ElementsAre;

const Loadout supports(Loadout::Kind::supports);
const Loadout squads(Loadout::Kind::squads);

class BetweenWaves : public GameTest {
protected:
    BetweenWaves() {
        WK_World::savedIndex = saveSlots::key(0);
        status.newGame();
        status.resetEndless();
    }

    /// Opens the shop with a draw that holds the icon, and selects that offer. Returns the offer's name.
    std::string openShopSelling(const std::string& iconClass, int points) {
        const auto shows = [&](const Offer& offer) { return offer.iconClass() == iconClass; };
        for (int seed = 0; seed < 100000; ++seed) {
            runtime::seedRandom(seed);
            const auto offers = Offer::drawRandomOffers(runtime::random);
            if (const auto found = std::ranges::find_if(offers, shows); found != offers.end()) {
                // The search has advanced the generator, so the same seed is set again. This works
                // only as long as the screen makes its draw before anything else takes a random
                // number.
                runtime::seedRandom(seed);
                manager().changeGameStateInstant(std::make_shared<WK_UpgradeEndlessState>(points));
                // The drawn offers start at cell avail5, after the fixed ones, so a match at index
                // 2 is cell avail7.
                std::string cell = "avail" + std::to_string(5 + (found - offers.begin()));
                press(cell);
                return cell;
            }
        }
        throw drive::Failure(iconClass + " is never offered");
    }

    void loseWave(int wave, double gold) {
        WK_World::endlessLevel = wave;
        status.gold = gold;
        goTo<WK_EndlessModeLoseState>();
    }

    /// Presses again and again until the gate has opened on the next screen.
    void hammer(std::string_view path) {
        // The place is taken once, before the first tap, because the control may be gone while the
        // taps go on.
        const Point place = boxOf(path).centre();
        do
            tap(place);
        while (manager().gateMoving());
    }

    WK_Status& status = *world().playerStatus;
};

/// Draws the given tickets of a pool that has `size` of them.
std::vector<Offer> drawTickets(std::vector<double> tickets, int size) {
    // The draw takes numbers from 0 to 1 and scales them by size - 1, so ticket 123.4 of 569 is
    // passed as 123.4 / 568. The lookup with at throws if the draw asks for more tickets than were
    // given.
    std::size_t next = 0;
    return Offer::drawRandomOffers([&] { return tickets.at(next++) / (size - 1); });
}

TEST_F(BetweenWaves, DrawRoundsToATicketAndSkipsRepeatsAndCappedUpgrades) {
    WK_World::endlessLevel = 20;
    // Seven tickets fill five offers, since a skipped ticket is replaced by the next. 123.4 rounds
    // to 123, a Grenade, while 123.6 rounds to 124, a Trap.
    auto offers = drawTickets({0, 1.4, 1.6, 567.9, 123.4, 4, 123.6}, 569);
    EXPECT_EQ(offers[0].upgradeKind, UpgradeKind::virus);
    EXPECT_EQ(offers[1].upgradeKind, UpgradeKind::penetrateWall);
    EXPECT_THAT((Names{offers[2].name, offers[3].name, offers[4].name}), ElementsAre("The Demon", "Grenade", "Trap"));

    WK_World::endlessLevel = 21;
    status.virusDirectionLevel = 4;
    status.penetrateWall = 1;
    status.extraVirus = 2;
    // With three upgrades at their caps, the tickets that stand for them are passed over, and
    // penetratePeople becomes the first offer.
    offers = drawTickets({0, 3, 4, 2, 5, 125, 205, 265}, 570);
    EXPECT_EQ(offers[0].upgradeKind, UpgradeKind::penetratePeople);
    EXPECT_EQ(offers[4].name, "Canister Bomb");
}

TEST_F(BetweenWaves, EveryOfferHasARecordAndAnIcon) {
    WK_World::endlessLevel = 21;
    std::set<std::string> icons;
    for (int visit = 0; visit < 3000; ++visit)
        for (const Offer& offer : Offer::drawRandomOffers(runtime::random))
            icons.insert(offer.iconClass());
    EXPECT_EQ(icons.size(), 24u);
    for (const std::string& icon : icons)
        EXPECT_TRUE(overlay::Clip::exists(icon)) << icon;
}

TEST_F(BetweenWaves, FixedOffersGrowDearerAndEndAtTheirCaps) {
    status.lifeSpanLevel = 19;
    status.attackLevel = 79;
    // The nine points go as 1 for the life span, leaving 8, then 4 for the attack, leaving 4,
    // which the next price of 5 exceeds.
    goTo<WK_UpgradeEndlessState>(9);
    press("info/upgradeButton");
    EXPECT_EQ(text("info/price"), "MAX");
    EXPECT_EQ(text("avail0/level"), "lv 20");
    EXPECT_FALSE(shows("info/upgradeButton"));
    // A press that reached the hidden button is refused without taking a point.
    overlay::PointerEvent stray;
    clipAt("info").clip("upgradeButton").onPress.emit(stray);
    step();
    EXPECT_EQ(sounds.back(), "DeniedSound");
    EXPECT_EQ(status.lifeSpanLevel, 20);
    EXPECT_EQ(text("brain/orbs"), "8");

    press("avail3");
    EXPECT_EQ(text("info/price"), "4");
    press("info/upgradeButton");
    EXPECT_EQ(text("info/price"), "5");
    EXPECT_EQ(status.bonusDamage, 80 * status.attackBonusValue);

    press("info/upgradeButton");
    EXPECT_EQ(sounds.back(), "DeniedSound");
    EXPECT_EQ(answerNotice(), "You don't have enough brain");
    EXPECT_EQ(status.attackLevel, 80);
    EXPECT_EQ(text("brain/orbs"), "4");
}

TEST_F(BetweenWaves, VirusUpgradesSellOncePerVisit) {
    struct Case {
        // A reference into the status, so a case can set the level beforehand and read the result
        // of the sale, even through a const Case.
        int& level;
        int before;
        const char* icon;
        const char* priceAfter;
        const char* pointsLeft;
    };
    for (const Case& sale : {Case{status.virusDirectionLevel, 0, "IconVirusSpread1", "2", "8"},
                             Case{status.virusDirectionLevel, 3, "IconVirusSpread4", "MAXED", "8"},
                             Case{status.penetrateWall, 0, "UpgradePenetrateWall", "BOUGHT", "5"},
                             Case{status.extraVirus, 1, "IconExtraShot2", "MAXED", "5"}}) {
        SCOPED_TRACE(sale.icon);
        sale.level = sale.before;
        const std::string offer = openShopSelling(sale.icon, 10);
        press("info/buyMoreButton");
        // Selecting the offer again must show it as sold, although the upgrade may still have
        // levels left, as the virus at 1 does.
        press(offer);
        EXPECT_FALSE(shows("info/buyMoreButton"));
        EXPECT_EQ(sale.level, sale.before + 1);
        EXPECT_EQ(text("info/price"), sale.priceAfter);
        EXPECT_EQ(text("brain/orbs"), sale.pointsLeft);
    }
    EXPECT_EQ(text("spellButton0/quantity"), "3");
}

TEST_F(BetweenWaves, FullLoadoutTakesMoreStockButNoNewEntryUntilOneIsDeleted) {
    for (const char* name : {"Grenade", "Goo", "Brain Jar"})
        supports.add(name, 1);
    openShopSelling("SpellIconGrenade", 1);
    EXPECT_EQ(text("info/itemName"), "Grenade x4");
    press("info/buyMoreButton");
    EXPECT_EQ(text("spellButton1/quantity"), "5");

    // One point is enough for this visit, because the refused purchase costs nothing and the same
    // point pays for the Trap after the deletion.
    openShopSelling("SpellIconBombTrap", 1);
    press("info/buyMoreButton");
    EXPECT_EQ(answerNotice(), "spells full delete first");
    press("spellButtonX1");
    press("WarningSmall/cancelButton");
    EXPECT_EQ(supports.nameAt(1), "Grenade");
    press("spellButtonX1");
    EXPECT_EQ(answerNotice(), "Do you want to delete Grenade?\n(this can't be undone)");
    press("info/buyMoreButton");

    EXPECT_THAT(namesOf(world().playerSpell), ElementsAre("Virus", "Goo", "Brain Jar", "Trap"));
    EXPECT_EQ(namesOf(world().playerSpell), status.equippedSpells[WK_CharacterRace::UNDEAD]);
    EXPECT_EQ(status.spellQuantity["Grenade"], 0);
    EXPECT_EQ(text("spellButton3/quantity"), "2");
}

TEST_F(BetweenWaves, SpentEntriesLeaveTheLoadoutButTheVirusStays) {
    supports.add("Goo", 0);
    // Two spent entries stand side by side, so a removal that skips the neighbour of an erased
    // entry would show.
    squads.add("Brute", 0);
    squads.add("Puker", 0);
    squads.add("Bomber", 2);
    openShopSelling("IconSquadDemon", 2);
    press("info/buyMoreButton");
    EXPECT_THAT(namesOf(world().playerSpell), ElementsAre("Virus"));
    EXPECT_THAT(namesOf(world().playerSquad), ElementsAre("Bomber", "The Demon"));
    EXPECT_EQ(text("brain/orbs"), "0");
    EXPECT_FALSE(shows("spellButtonX0"));

    press("unitButton0");
    EXPECT_EQ(text("info/itemName"), "Bomber");
    EXPECT_FALSE(shows("info/buyMoreButton"));
    // Only two squads are left, so this is an empty slot: it selects nothing and has nothing to
    // delete.
    press("unitButton2");
    EXPECT_EQ(text("info/itemName"), "");
    press("unitButtonX2");
    EXPECT_FALSE(shows("WarningSmall"));
}

TEST_F(BetweenWaves, NextWaveAsksAboutUnspentPointsAndNeverSkipsAWave) {
    WK_World::endlessLevel = 3;
    goTo<WK_UpgradeEndlessState>(1);
    EXPECT_EQ(text("ScreenEndlessUpgrade/screenTitle"), "NEXT WAVE : 4");
    press("nextWaveButton");
    press("WarningSmall/cancelButton");
    press("info/upgradeButton");
    // The wave must go up by one however many taps land before the gate opens. No question comes
    // this time, as the point is spent.
    hammer("nextWaveButton");
    EXPECT_EQ(state(), "WK_InGameEndlessState");
    EXPECT_EQ(WK_World::endlessLevel, 4);
}

TEST_F(BetweenWaves, RetryIsPaidOnceAndReplaysTheWave) {
    // The gold is half a coin short of the cost, so a comparison after rounding would wrongly
    // accept it.
    loseWave(9, 4049.5);
    EXPECT_EQ(text("message1"), "Human has killed all zombies on wave 9.\nWanna try again?\n(Cost : 4050)");
    press("retry");
    EXPECT_EQ(answerNotice(), "Not Enough Gold");

    status.gold = 9000;
    hammer("retry");
    EXPECT_EQ(state(), "WK_InGameEndlessState");
    EXPECT_EQ(WK_World::endlessLevel, 9);
    // 9000 - 4050, so the repeated taps took the cost a single time.
    EXPECT_EQ(status.gold, 4950);
    EXPECT_EQ(saveSlots::summary(WK_World::savedIndex)->gold, 4950);
}

TEST_F(BetweenWaves, RetryFromTheTenthWaveGoesThroughTheShop) {
    loseWave(10, 5000);
    press("retry");
    settle();
    // The retry of wave 10 costs all 5000, and the shop announces wave 10 again rather than 11.
    EXPECT_EQ(status.gold, 0);
    EXPECT_EQ(text("brain/orbs"), "1");
    EXPECT_EQ(text("ScreenEndlessUpgrade/screenTitle"), "NEXT WAVE : 10");
}

TEST_F(BetweenWaves, QuitEndsTheRunAndLeavesTheSavedCampaignAlone) {
    status.speedLevel = 7;
    supports.add("Grenade", 3);
    squads.add("Zombies", 1);
    status.saveGame();
    auto expected = saveSlots::progress(WK_World::savedIndex);
    expected["gold"] = 321;
    // Losing on wave 6 means that five were survived. This and the gold are all that the run may
    // change in the save.
    expected["bestEndlessWave"] = 5;

    status.resetEndless();
    status.attackLevel = 2;
    squads.add("Brute", 1);
    loseWave(6, 321);
    press("achieveButton");
    step(20);
    press("backButton");
    step(20);
    press("quit");
    EXPECT_EQ(saveSlots::progress(WK_World::savedIndex), expected);
    EXPECT_EQ(WK_World::endlessLevel, 1);
    EXPECT_EQ(status.attackLevel, 0);
    EXPECT_TRUE(world().playerSquad.empty());
    until("WK_MainMenuState");
}

} // namespace
} // namespace game
