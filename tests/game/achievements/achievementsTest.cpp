/*
 * Sets up achievements, challenges and profile totals by hand, runs the engine's checks and
 * compares gold, counters and banners. Lifetime achievements are judged by running totals,
 * challenges by what happened in the current level, and both pay into the same profile. The checks
 * are called directly, without a level being played, so the order of the calls is part of what is
 * tested. The last test goes through the achievement screen instead and reads what it displays.
 */
#include "game/achievements/Goal.h"
#include "game/achievements/WK_AchievementHandler.h"
#include "game/achievements/WK_AchievementMenuBar.h"
#include "platform/overlay/Clip.h"
#include "platform/overlay/inspection.h"
#include "support/LoadedGame.h"

namespace game {
namespace {

using testing::ElementsAre;
using Record = WK_AchievementXML;

class Achievements : public LoadedGame {
protected:
    // Starts from an empty list, a blank city and no gold, so the tests can expect exact sums.
    Achievements() {
        world().allAchievements.clear();
        world().currentRegionXML = std::make_shared<WK_RegionMapXML>();
        profile().gold = 0;
    }

    static WK_AchievementHandler& engine() { return WK_AchievementHandler::getInstance(); }
    static WK_RegionMapXML& city() { return *world().currentRegionXML; }
    static Record& add(Record record) {
        const auto added = std::make_shared<Record>(std::move(record));
        // An achievement without a picture is never granted in these tests, so add supplies one. A
        // test that wants none has to clear the clip afterwards.
        if (added->clip.empty())
            added->clip = "BadgeCrown";
        world().allAchievements.add(added);
        return *added;
    }
    // The key is both the kind of the challenge and the name under which its target value is
    // stored. Each one is worth 10 gold, so the gold earned tells how many have paid.
    static Challenge& challenge(const std::string& key, const std::string& value) {
        Challenge& added = city().achievements.emplace_back();
        added.id = key;
        added.values[key] = value;
        added.bonus = 10;
        return added;
    }
};

// The totals are chosen to differ as far as possible, so that a goal which reads the wrong one
// gives a wrong progress. Sums come from the lists: 2 cooks and 4 agents make the 6 people killed.
TEST_F(Achievements, EachConditionMeasuresItsOwnTotal) {
    WK_Status& totals = profile();
    totals.totalKilledSquads = {{"Cook", 2}, {"Agent", 4}};
    totals.totalDestroyedTowns = {{"Pisa", 3}, {"Paris", 4}};
    totals.totalSummonedSquads = {{"Brute", 4}, {"Puker", 4}};
    totals.totalUsedSpells = {{"Nuke", 5}, {"Virus", 4}};
    totals.totalUnitLost = 10;
    totals.totalBuildingCaptured = 11;
    totals.totalGold = 12;
    // In milliseconds: 90000 is a minute and a half, which is 0.75 of the two minutes asked for
    // below.
    totals.totalPlayTime = 90000;
    totals.totalInfected = 14;
    totals.totalInvadedTown = 15;
    totals.totalDestroyedTown2 = 16;
    totals.totalGetAchievements = 1;
    totals.totalCompletedTown = 17;
    totals.totalUpgrades = 18;

    struct Case {
        Record record;
        double progress;
        bool met;
        std::string banner;
    };
    // Progress may pass 1, as with 2 cooks killed where 1 is enough. Names have to match in case
    // here, so "cook" finds no kills, and its completeTown is ignored because the kill comes
    // first. The record with getAchievements is at 1 and still not met, since a single achievement
    // is held. The last three banners carry no bonus line.
    std::vector<Case> cases{
        {{.killUnit = "Cook"}, 2, true, "Kill 1 Cook\nBonus 0"},
        {{.killUnit = "cook", .completeTown = 1}, 0, false, "Kill 1 cook\nBonus 0"},
        {{.price = 5, .killTotalUnit = 6}, 1, true, "Kill 6 people\nBonus 5"},
        {{.destroyTown = "Pisa", .destroyTotalTown = 6}, 0.5, false, "Destroy Pisa 6 times\nBonus 0"},
        {{.destroyTotalTown = 7}, 1, true, "Destroy 7 towns\nBonus 0"},
        {{.summonSquad = "Brute", .summonTotalSquad = 8}, 0.5, false, "Summon 8 Brute\nBonus 0"},
        {{.summonTotalSquad = 8}, 1, true, "Summon 8\nBonus 0"},
        {{.useSpell = "Nuke", .useTotalSpell = 5}, 1, true, "Use Nuke 5 times\nBonus 0"},
        {{.useTotalSpell = 9}, 1, true, "Use 9 supports\nBonus 0"},
        {{.lostTotalUnit = 10}, 1, true, "Lost 10 units\nBonus 0"},
        {{.captureTotalBuilding = 11}, 1, true, "Capture 11 buildings\nBonus 0"},
        {{.collectTotalGold = 12}, 1, true, "Collect 12 gold\nBonus 0"},
        {{.playTotalMinutes = 2}, 0.75, false, "Play 2 minutes\nBonus 0"},
        {{.infectedTotalUnit = 14}, 1, true, "Infect 14 people\nBonus 0"},
        {{.invadedTotalTown = 15}, 1, true, "Invade 15 towns\nBonus 0"},
        {{.destroyTotalTown2 = 15, .getAchievements = 2}, 1, false, "Achieve All\nBonus 0"},
        {{.destroyTotalTown2 = 16}, 1, true, "Destroy 16 towns"},
        {{.completeTown = 17}, 1, true, "Complete 17 towns' kill objective"},
        {{.totalUpgrades = 18}, 1, true, "Full upgrades"},
    };
    for (Case& expected : cases) {
        // value() throws if the record yields no goal, so a condition that is not recognised fails
        // the test. The fractions are exact in binary, which lets the doubles be compared with ==.
        const Goal goal = lifetimeGoal(expected.record).value();
        EXPECT_EQ(std::tie(goal.progress, goal.met, goal.banner),
                  std::tie(expected.progress, expected.met, expected.banner));
    }
}

TEST_F(Achievements, ArrivalPaysOnceAndTheOneForHoldingOthersWaitsForTheNext) {
    add({.price = 100, .priceCostume = "Hat", .completeTownName = "Seoul"});
    add({.completeTownName = "Atlantis"});
    // Its condition is met as well, but without a picture it must not pay: the total of 107 leaves
    // its 1000 out.
    add({.price = 1000, .completeTownName = "Seoul"}).clip.clear();
    const Record& all = add({.clip = "BadgeCrown", .price = 7, .destroyTotalTown2 = 1, .getAchievements = 1});
    region("Seoul").completed = true;
    profile().totalDestroyedTown2 = 1;

    // The first call grants the achievement for Seoul, and only then is one held. The record that
    // asks for one is therefore granted by the second call, which must not pay the 100 again.
    engine().checkGlobalAchievements();
    EXPECT_FALSE(all.achieved);
    engine().checkGlobalAchievements();
    engine().checkSpecialItems();
    EXPECT_EQ(profile().gold, 107);
    EXPECT_EQ(profile().totalGetAchievements, 2);
    EXPECT_THAT(bannersShown(),
                ElementsAre("Complete Seoul objective\nBonus 100", "Hat Unlocked", "Achieve All\nBonus 7"));
}

// At wave 5 only "Five" may pay. "Six" is a wave short, "No picture" has no clip, and the lost
// unit and the unused spells would count only outside endless mode.
TEST_F(Achievements, EndlessGrantsOnlyWavesAndLeavesTheCostumeForTheWorldMap) {
    add({.name = "Five", .price = 50, .priceCostume = "Hat", .bestEndlessWave = 5});
    add({.name = "Six", .price = 60, .bestEndlessWave = 6});
    add({.name = "No picture", .price = 70, .bestEndlessWave = 1}).clip.clear();
    add({.price = 1, .lostTotalUnit = 1});
    challenge("noSpell", "yes");
    profile().totalUnitLost = 1;
    const auto endless = std::make_shared<WK_GameState>(StateKind::endless);
    WK_World::currentInGame = *endless;
    WK_World::endlessLevel = 5;

    engine().checkEndOfLevelAchievement();
    engine().checkGlobalAchievements();
    EXPECT_EQ(profile().gold, 50);
    // The achievement has paid, but its costume stays locked until checkSpecialItems runs.
    EXPECT_THAT(profile().unlockedCostume, ElementsAre("Normal Costume"));
    engine().checkSpecialItems();
    EXPECT_THAT(bannersShown(), ElementsAre("Five\nBonus 50", "Hat Unlocked"));
}

TEST_F(Achievements, ChallengesDuringPlayCountOnlyTheNamedKindAndFeedTheGoldChallenge) {
    challenge("gatherGold", "30");
    challenge("survive", "2");
    challenge("killTotalSquads", "3").squadName = "cook";
    challenge("summonTotalSquads", "2");
    challenge("killTotalSquadsWithSpell", "1").spellName = "Grenade";
    // Each count is just short or of the wrong kind: 1999 ms of 2 seconds, 2 cooks of 3 beside 9
    // agents, and 4 kills with another spell.
    profile().elapsedTime = 1999;
    profile().killedSquads = {{"Cook", 2}, {"Agent", 9}};
    profile().killedSquadsWithSpell = {{"Nuke", 4}};
    engine().checkInGameUpdatesAchievement();
    EXPECT_EQ(profile().gold, 0);

    profile().elapsedTime = 2000;
    profile().killedSquads["Cook"] = 3;
    profile().summonedSquads = {{"Brute", 1}, {"Puker", 1}};
    profile().killedSquadsWithSpell["Grenade"] = 1;
    // Four challenges pay 40 gold, which meets the gold challenge of 30 and brings the total to
    // 50. That one is first in the list, so it may need a later frame, and the extra frames also
    // show that nothing pays twice.
    for (int frame = 0; frame < 3; ++frame)
        engine().checkInGameUpdatesAchievement();
    EXPECT_EQ(profile().gold, 50);
    EXPECT_EQ(profile().totalChallengeAchieved, 5);
    EXPECT_THAT(bannersShown(),
                ElementsAre("Survive for 2s\n+10 gold", "Kill 3 cook \n+10 gold", "Summon 2 squads\n+10 gold",
                            "Kill 1 people with Grenade support\n+10 gold", "Gold Gathered\n+10 gold"));
}

TEST_F(Achievements, ChallengesAtTheEndPayAndCountByTheirKind) {
    challenge("timeTrial", "40");
    challenge("destroyLevelWithOnly", "brute");
    for (const char* flag : {"noDamageCastle", "noSpell", "noUpgrade"})
        challenge(flag, "yes");
    // A passive that is not locked counts as an upgrade, so the new one, left at its default,
    // spoils noUpgrade until it is locked below.
    world().allPassives.clear();
    world().allPassives.add(std::make_shared<WK_PassiveXML>());
    // One millisecond over the 40 seconds allowed.
    profile().elapsedTime = 40001;
    profile().usedSpells = {{"Virus", 2}, {"Nuke", 1}};
    profile().summonedSquads = {{"Brute", 2}, {"Puker", 1}};
    engine().checkEndOfLevelAchievement();
    EXPECT_EQ(profile().gold, 0);

    challenge("captureAllBuildings", "yes");
    world().allPassives[0]->locked = 1;
    profile().elapsedTime = 40000;
    // Virus stays in the list and "No Support" is still paid, so that spell does not count as
    // support.
    profile().usedSpells.erase("Nuke");
    profile().summonedSquads.erase("Puker");
    engine().checkEndOfLevelAchievement();
    // Four challenges pay 10 each. Capturing the buildings shows a banner but adds neither gold
    // nor to the count, and noDamageCastle does not pay in either call.
    EXPECT_EQ(profile().gold, 40);
    EXPECT_EQ(profile().totalChallengeAchieved, 4);
    EXPECT_THAT(bannersShown(), ElementsAre("Achievement Time Trial\n+10 gold", "All Captured", "No Support\n+10 gold",
                                            "No Upgrades\n+10 gold", "Destroy with only brute\n+10 gold"));
}

TEST_F(Achievements, CompletedCityOffersItsItemsExceptThoseWithNoIconOrAMissingRequirement) {
    city().name = "Atlantis";
    // The first pair names its type, from which that of the list is deduced.
    for (const auto& [name, requirement] :
         {std::pair{"Free", ""}, {"Waiting", "Free"}, {"Orphan", "Nothing"}, {"No icon", ""}}) {
        const auto item = std::make_shared<WK_PassiveXML>();
        item->name = name;
        item->iconClass = "BadgeCrown";
        item->requirement = requirement;
        item->requirementRegion = {{"undead", {{"undead", "Atlantis"}}}};
        item->locked = 1;
        world().allPassives.add(item);
    }
    world().allPassives.find("No icon")->iconClass.clear();
    engine().checkInGameUpdatesAchievement();
    EXPECT_FALSE(world().allPassives.find("Free")->requirementRegionAchieved);

    city().completed = true;
    engine().checkInGameUpdatesAchievement();
    EXPECT_THAT(bannersShown(), ElementsAre("Free Available"));
    // With Free unlocked, the requirement of Waiting is met. Orphan asks for an item that does not
    // exist, so it is not offered. The banner for Free is not listed again.
    world().allPassives.find("Free")->locked = 0;
    engine().checkInGameUpdatesAchievement();
    EXPECT_THAT(bannersShown(), ElementsAre("Waiting Available"));
}

TEST_F(Achievements, ListPagesWrapAndRowsShowProgressAndTheirReward) {
    add({.clip = "BadgeGrave", .price = 9, .priceCostume = "Hat", .lostTotalUnit = 1000});
    add({.lostTotalUnit = 1});
    add({.clip = "BadgeCrown", .achieved = true});
    add({.bestEndlessWave = 8});
    // Thirteen records at five to a page fill two pages and leave three rows on the third.
    while (world().allAchievements.size() < 13)
        add({});
    profile().totalUnitLost = 999;
    profile().bestEndlessWave = 2;
    const auto list = std::make_shared<WK_AchievementMenuBar>();
    list->init();
    list->show();
    step(20);

    Names progress;
    for (int row = 0; row < 5; ++row)
        progress.push_back(text("row" + std::to_string(row) + "/progress"));
    // 999 of 1000 is cut to 99 and not rounded up, 999 of 1 stops at 100, 2 waves of 8 give 25,
    // and a record without a condition stays at 0.
    EXPECT_THAT(progress, ElementsAre("99 %", "100 %", "Completed", "25 %", "0 %"));
    EXPECT_TRUE(shows("row0/placeHolder/PhotoQuestion2"));
    EXPECT_FALSE(shows("row2/placeHolder/PhotoQuestion2"));

    // The tooltip is read while the finger is still down on the row.
    down(0, overlay::findInstance("row0")->localToGlobal({100, 20}));
    step();
    EXPECT_EQ(text("ToolTipClip/text"), "Lost 1000 zombies\n\n+9 gold\n+Hat");
    up(0);
    step();

    press("prevButton");
    // Going back from the first page leads to the last, where row12 is the final row, and going on
    // from there leads to the first again.
    EXPECT_EQ(text("pageNumber"), "Page 3/3");
    EXPECT_TRUE(shows("row12") && !shows("row0"));
    press("nextButton");
    EXPECT_EQ(text("pageNumber"), "Page 1/3");
    press("ScreenAchievements/backButton");
    step(20);
    EXPECT_FALSE(shows("ScreenAchievements"));
    list->destroy();
}

} // namespace
} // namespace game
