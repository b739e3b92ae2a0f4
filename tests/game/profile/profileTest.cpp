/*
 * Checks how the player's progress is totalled, reset, saved and loaded, and what becomes of it
 * when a write fails or the file is damaged. The fixture fills the profile and the world with
 * recognisable progress, and the tests send it through saveGame() and loadGame() or write broken
 * files in place of the save. saveGame() writes to the slot named by WK_World::savedIndex, while
 * loadGame() is given its slot, so a test must set the index before it saves. The last tests open
 * the slot screen and read the title and banners that the player would see.
 */
#include "assetc/Project.h"
#include "game/menus/WK_ProfileState.h"
#include "game/profile/saveSlots.h"
#include "platform/storage/storage.h"
#include "support/LoadedGame.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

namespace game {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Works on the first slot unless a test changes savedIndex. The profile and the world are shared
// objects, so the helpers can be static.
class Profile : public LoadedGame {
protected:
    Profile() { WK_World::savedIndex = "local0"; }

    static WK_SquadXML& brute() { return *world().allSquads.find("Brute"); }
    static fs::path savePath() { return storage::pathOf("Vorulent2"); }

    // Sets at least one value of each kind that a save has to carry: numbers, flags, counts by
    // name, lists, unlocked items, the chosen squads and spells, and the state of maps and
    // regions. expectProgressOfEveryKind() is its counterpart, so a value added here should be
    // checked there.
    static void makeProgressOfEveryKind() {
        profile().name = "Ada";
        profile().gold = 1234.5;
        profile().totalGold = 9000;
        profile().collectedGold = 7;
        profile().days = profile().attackLevel = profile().bestEndlessWave = 5;
        profile().armyTutorialDone = 1;
        profile().fbDone = profile().twitterDone = profile().reporterKilled = true;
        profile().autoShowLabChecked = false;
        profile().unitLevelList["Brute"] = 2;
        profile().spellQuantity["Trap"] = 3;
        profile().totalKilledSquads["Granny"] = 40;
        profile().unlockedCostume.emplace_back("Chef Costume");
        brute().locked = world().allSquads.find("Zombies")->locked = world().allSpells.find("Trap")->locked = 0;
        brute().newItem = 1;
        brute().requirementRegionAchieved = true;
        // The empty place between the two squads is deliberate: the squads on both sides of it
        // must survive a save.
        world().playerSquad = {world().allSquads.find("Brute"), nullptr, world().allSquads.find("Zombies")};
        world().playerSpell = {world().allSpells[0], world().allSpells.find("Trap")};
        world().allAchievements[3]->achieved = true;
        map("Europe").locked = false;
        map("Asia").destroyed = true;
        region("Seoul").locked = false;
        region("Seoul").completed = region("Seoul").destroyed = region("Seoul").achievements[2].achieved = true;
    }

    // Looks at untouched neighbours as well, such as Tokyo beside Seoul or achievement 2 beside 3,
    // so that a load which sets too much fails too. Gold is left to the callers, because an
    // endless run changes it while the rest stays the same.
    static void expectProgressOfEveryKind() {
        const WK_Status& is = profile();
        EXPECT_EQ(std::tuple(is.name, is.totalGold, is.days, is.attackLevel, is.armyTutorialDone),
                  std::tuple("Ada", 9000, 5, 5, 1));
        EXPECT_TRUE(is.fbDone && is.reporterKilled && !is.crestwoldFbDone && !is.autoShowLabChecked);
        EXPECT_EQ(is.unitLevelList, (NameCounts{{"Brute", 2}}));
        EXPECT_EQ(is.spellQuantity, (NameCounts{{"Trap", 3}}));
        EXPECT_EQ(is.totalKilledSquads.get("Granny"), 40);
        EXPECT_THAT(is.unlockedCostume, ElementsAre("Normal Costume", "Chef Costume"));
        EXPECT_TRUE(!brute().locked && brute().newItem && brute().requirementRegionAchieved);
        EXPECT_THAT(namesOf(world().playerSquad), ElementsAre("Brute", "Zombies"));
        EXPECT_THAT(namesOf(world().playerSpell), ElementsAre("Virus", "Trap"));
        EXPECT_TRUE(world().allAchievements[3]->achieved && !world().allAchievements[2]->achieved);
        EXPECT_TRUE(!map("Europe").locked && map("Asia").destroyed && map("Africa").locked);
        const WK_RegionMapXML& seoul = region("Seoul");
        EXPECT_TRUE(!seoul.locked && seoul.completed && seoul.destroyed && region("Tokyo").locked);
        EXPECT_TRUE(seoul.achievements[2].achieved && !seoul.achievements[1].achieved);
    }

    // Gives the contents and not the names, so a test can ask whether a text survives without
    // knowing what its file is called now.
    static std::vector<std::string> filesKept() {
        std::vector<std::string> contents;
        for (const auto& file : fs::directory_iterator(savePath().parent_path()))
            contents.push_back(assetc::readFile(file.path()));
        return contents;
    }

    /// Gives what loading and saving the first slot print on standard error.
    static std::string loadAndSave(const std::string& file) {
        // The folder may not exist before the first save, and an ofstream does not create it.
        fs::create_directories(savePath().parent_path());
        // The stream is a temporary that closes at the end of this statement, so the whole text is
        // on disk before loadGame() reads it.
        std::ofstream(savePath()) << file;
        testing::internal::CaptureStderr();
        profile().loadGame("local0");
        profile().saveGame();
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(Profile, ALevelStartsCleanAndFoldsIntoTheTotals) {
    profile().extraVirus = 2;
    // Two levels are played in a row, so that anything reset() leaves behind is counted twice.
    // Uncleared gold would give 30 + 60 = 90 and not 60, and uncleared kills 4 + 8 = 12 and not 8.
    for (const int captured : {2, -1}) {
        profile().reset();
        profile().collectedGold += 30;
        profile().counterBuildingCaptured += captured;
        profile().killedSquads["Granny"] += 4;
        profile().calculateTotal();
    }
    EXPECT_EQ(profile().spellQuantity.get("Virus"), 3);
    EXPECT_EQ(profile().totalGold, 60);
    // The second level ends with -1 buildings captured, which must not lower the total of 2.
    EXPECT_EQ(profile().totalBuildingCaptured, 2);
    EXPECT_EQ(profile().totalKilledSquads.get("Granny"), 8);
}

TEST_F(Profile, UpgradesReplaceTheBonusesOfPassives) {
    profile().bonusSpeed = 99;
    profile().speedLevel = 4;
    profile().lifeSpanLevel = 2;
    profile().penetrateWall = 1;
    profile().calculateBonus();
    // The old bonus of 99 is replaced and not added to: speed level 4 gives 12. The upgrades count
    // the levels and the passive together, 4 + 2 + 1 = 7.
    EXPECT_EQ(std::tuple(profile().bonusSpeed, profile().bonusLifeSpan, profile().totalUpgrades),
              std::tuple(12, 1.5, 7));
}

TEST_F(Profile, AHarderReplayKeepsGoldSupportsAndAchievements) {
    makeProgressOfEveryKind();
    profile().newGamePlus();
    // The replay adds 2000 to the 1234.5 that the player had.
    EXPECT_EQ(profile().gold, 3234.5);
    EXPECT_EQ(std::tuple(profile().totalFinishedTheGame, profile().days, profile().attackLevel), std::tuple(1, 1, 0));
    EXPECT_TRUE(brute().locked && profile().unitLevelList.empty() && world().playerSquad.empty());
    EXPECT_THAT(namesOf(world().playerSpell), ElementsAre("Virus", "Grenade", "Trap"));
    EXPECT_EQ(profile().spellQuantity.get("Trap"), 3);
    EXPECT_TRUE(world().allAchievements[3]->achieved);
    // The achievements of the world stay, but those of a region go together with its progress.
    EXPECT_FALSE(region("Seoul").completed || region("Seoul").achievements[2].achieved || map("Asia").destroyed);
}

TEST_F(Profile, EachSlotKeepsItsOwnProgress) {
    makeProgressOfEveryKind();
    profile().saveGame();

    // From here saves go to the third slot; the first must not notice, and the second must stay
    // empty.
    WK_World::savedIndex = "local2";
    profile().newGame();
    profile().saveGame();
    EXPECT_FALSE(saveSlots::summary("local1"));

    profile().loadGame("local0");
    expectProgressOfEveryKind();
    EXPECT_EQ(profile().gold, 1234.5);

    profile().loadGame("local2");
    // Loading must also take back what the slot loaded before it had unlocked, since both fill the
    // same world objects.
    EXPECT_TRUE(brute().locked && !brute().newItem && !brute().requirementRegionAchieved);
    EXPECT_FALSE(region("Seoul").achievements[2].achieved || world().allAchievements[3]->achieved);
    EXPECT_EQ(profile().gold, profile().initialGold);

    WK_Status::deleteGame("local2");
    EXPECT_FALSE(saveSlots::summary("local2"));
    EXPECT_EQ(saveSlots::summary("local0")->gold, 1234.5);
}

TEST_F(Profile, EveryNumberAndFlagOfASlotIsReadAndWrittenUnderItsOwnKey) {
    // These values are written out by hand, while the numbers below simply count up from 5.
    json data{{"penetrateWall", 1},         {"penetratePeople", 1},     {"extraVirus", 2},
              {"coinMagnetLevel", 3},       {"virusDirectionLevel", 4}, {"difficulty", "hard"},
              {"autoShowLabChecked", false}};
    int number = 5;
    // Each key gets a number of its own, lifeSpanLevel 5, speedLevel 6 and so on, so two keys that
    // were mixed up would show.
    for (const char* key : {"lifeSpanLevel",
                            "speedLevel",
                            "damageResistanceLevel",
                            "attackLevel",
                            "infectionChanceLevel",
                            "gold",
                            "days",
                            "totalGold",
                            "totalScore",
                            "totalDamage",
                            "totalKills",
                            "totalInfected",
                            "totalUnitLost",
                            "totalBuildingCaptured",
                            "totalInvadedTown",
                            "totalCompletedTown",
                            "totalDestroyedTown2",
                            "totalChallengeAchieved",
                            "totalGetAchievements",
                            "totalUpgrades",
                            "totalPlayTime",
                            "totalFinishedTheGame",
                            "bestEndlessWave",
                            "onContinueGame",
                            "firstTutorial",
                            "armyTutorial"})
        data[key] = number++;
    for (const char* key : {"completedTheGame", "destroyAll", "unlockHiddenTown", "reporterKilled", "fbDone",
                            "twitterDone", "crestwoldFbDone", "crestwoldTwitterDone"})
        data[key] = true;
    for (const char* key : {"totalKilledSquads", "totalSummonedSquads", "totalUsedSpells", "totalDestroyedTowns"})
        data[key]["Anything"] = number++;
    // Silence on standard error means that no value was refused or corrected on the way in.
    EXPECT_THAT(loadAndSave(json{{"local0", {{"data", data}}}}.dump()), IsEmpty());

    // An empty slot holds only what the profile itself has kept.
    WK_World::savedIndex = "local1";
    // Nothing was loaded from this slot, so a value that is found in it has passed through a
    // member of the profile.
    profile().saveGame();
    json saved = saveSlots::progress("local1");
    for (const auto& [key, value] : data.items())
        EXPECT_EQ(saved[key], value) << key;
}

TEST_F(Profile, AnyNameComesBackAsItWas) {
    for (const std::string name : {"", "  two  blanks ", R"("quoted" \ 'too')", "<b>&amp;</b>", "Жора 零 🧟"}) {
        profile().name = name;
        profile().saveGame();
        // Without this the check below would pass even if loading left the name alone.
        profile().name = "another";
        profile().loadGame("local0");
        EXPECT_EQ(profile().name, name);
    }
}

TEST_F(Profile, AnEndlessRunSavesOnlyItsGoldAndItsBestWave) {
    makeProgressOfEveryKind();
    profile().saveGame();
    profile().resetEndless();
    EXPECT_THAT(world().playerSquad, IsEmpty());
    EXPECT_THAT(namesOf(world().playerSpell), ElementsAre("Virus"));

    profile().saveGameGold(2000, 10);
    // The second run brings more gold but a lower wave, so the gold must change and the record
    // must not.
    profile().saveGameGold(2500, 7);
    profile().loadGame("local0");
    // The run emptied the squads in memory. They are back after loading, so saveGameGold() did not
    // write that state over the slot.
    expectProgressOfEveryKind();
    EXPECT_EQ(profile().gold, 2500);
    // The best wave is one less than the 10 that was passed in.
    EXPECT_EQ(profile().bestEndlessWave, 9);
}

TEST_F(Profile, AFailedWriteIsAnnouncedAndMadeUpForByTheNext) {
    profile().saveGame();
    const std::string before = assetc::readFile(savePath());
    // Saving goes through a file of this name first. A directory in its place makes the write fail
    // while the real save stays untouched.
    const fs::path obstacle = savePath().string() + ".tmp";
    fs::create_directory(obstacle);

    profile().gold = 777;
    testing::internal::CaptureStderr();
    profile().saveGame();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Is a directory"));
    EXPECT_EQ(assetc::readFile(savePath()), before);
    EXPECT_THAT(bannersShown(), ElementsAre("Could not save the game"));

    fs::remove(obstacle);
    // The next save is for another slot, yet it must also bring the first slot's 777 to disk. So
    // the progress of a failed write has to be kept in memory.
    WK_World::savedIndex = "local1";
    profile().saveGame();
    EXPECT_EQ(json::parse(assetc::readFile(savePath()))["local0"]["data"]["gold"], 777);
}

TEST_F(Profile, ADamagedFileIsReportedAndNeverLost) {
    // Arrays nested 200000 deep are valid JSON, but could exhaust the stack of a reader that calls
    // itself for each level.
    const std::string bottomless = R"({"local0":)" + std::string(200000, '[') + std::string(200000, ']') + "}";
    // The damage goes from the outside in: text that is cut off or is no JSON, a wrong type at the
    // top, a wrong type for a slot, and wrong types inside one.
    for (const std::string& file :
         Names{R"({"local0":{"saved":1,"pro)", "not json", "[1]", bottomless, R"({"local0":7})",
               R"({"local0":{"data":"x","profile":[]}})", R"({"local0":{"data":{"undead":{"regions":3}}}})"}) {
        EXPECT_THAT(loadAndSave(file), HasSubstr("Vorulent2.json")) << file.substr(0, 60);
        // loadAndSave() has already saved once more, so the damaged text must have been kept in
        // another file before that. Failure messages show 60 characters, because one of the texts
        // is about 400000 long.
        EXPECT_TRUE(std::ranges::count(filesKept(), file) > 0) << file.substr(0, 60);
    }
}

TEST_F(Profile, WhatCanBeReadOfADamagedSlotIsUsed) {
    // Mixes good values with wrong types, numbers far out of range and names that do not exist.
    // Each is to be judged alone, so one bad value does not cost the player the others.
    const std::string errors = loadAndSave(R"({"local0":{"saved":"yes","profile":{"name":"Ada","hours":1e99},"data":{
        "gold":1e300,"days":"many","totalKills":12,"speedLevel":4000000000,"attackLevel":-3,"difficulty":"odd",
        "unlockedCostume":[4,"Chef Costume"],"undead":{"unitLevelList":{"Brute":70,"Zombies":[]},
        "allSquads":{"Brute":{"unlocked":1},"Zombies":5,"Gone":{"unlocked":1}},
        "squads":[null,["Gone","Brute","Brute","Granny",{}]],"spells":[0,["Trap"]]}}}})");
    EXPECT_THAT(errors, HasSubstr("/local0/data/days is not a number"));
    const WK_Status& is = profile();
    // An unreadable value falls back to its default, as days does to 1, while a number out of
    // range moves to the nearest limit: 4000000000 becomes speedMax and -3 becomes 0.
    EXPECT_EQ(std::tuple(is.name, is.days, is.totalKills, is.speedLevel, is.attackLevel),
              std::tuple("Ada", 1, 12, WK_Status::speedMax, 0));
    EXPECT_LE(is.gold, 1e15);
    // The level of 70 is cut to the squad's maximum, and the entry for Zombies, which is no
    // number, is dropped.
    EXPECT_EQ(is.unitLevelList, (NameCounts{{"Brute", brute().maxLevel}}));
    EXPECT_EQ(brute().locked, 0);
    // Of the five entries one Brute is left. The unknown name, the repetition, the entry that is
    // no name and Granny, which this slot does not unlock, are gone.
    EXPECT_THAT(namesOf(world().playerSquad), ElementsAre("Brute"));
    // Virus is there although the slot does not list it.
    EXPECT_THAT(namesOf(world().playerSpell), ElementsAre("Virus", "Trap"));
    // Loading the file that was just written gives no complaint, so the corrected values were
    // saved and the damage does not come back.
    EXPECT_THAT(loadAndSave(assetc::readFile(savePath())), IsEmpty());
}

constexpr const char* restored = "Your saved games could not be read, so the last good copy was loaded.";
constexpr const char* putAside = "Your saved games could not be read and were put aside";

TEST_F(Profile, EachOutcomeOfDamageIsToldOnceARun) {
    const auto damageAndOpenTheSlots = [this](bool alsoTheCopy) {
        // The second save turns the first into the good copy, so both files exist before they are
        // damaged.
        profile().saveGame();
        profile().saveGame();
        std::ofstream(savePath()) << "{";
        if (alsoTheCopy)
            std::ofstream(savePath().string() + ".bak") << "{";
        goTo<WK_ProfileState>();
        return bannersShown();
    };
    EXPECT_EQ(damageAndOpenTheSlots(false), Names{restored});
    EXPECT_THAT(damageAndOpenTheSlots(false), IsEmpty());
    // Having been told of a restored copy does not silence the other message; each is held back
    // only after it has been shown itself.
    EXPECT_EQ(damageAndOpenTheSlots(true), Names{putAside});
    EXPECT_THAT(damageAndOpenTheSlots(true), IsEmpty());
}

// What stands in a file: newer is the second save, older the first, and cutOff the first half of
// the newer text, which is no longer valid JSON.
enum class File { newer, older, cutOff, missing };

// The banner is null where the player should be told nothing.
struct DamageCase {
    const char* name;
    File save;
    File copy;
    const char* shownName;
    const char* banner;
};

// GoogleTest finds this by the type of its argument and shows the case by name; otherwise it would
// print the raw bytes of the struct.
void PrintTo(const DamageCase& damage, std::ostream* out) {
    *out << damage.name;
}

/// Each case starts the game anew, since the player is told once a run.
class SlotScreenAfterDamage : public Profile, public testing::WithParamInterface<DamageCase> {
protected:
    /// Writes the save and its last good copy as the case has them, from two real saves of one slot.
    void layOutFiles() {
        // The order of the names matters: the second save moves the first to the copy, so Ada
        // marks the older state and Bea the newer.
        profile().name = "Ada";
        profile().saveGame();
        profile().name = "Bea";
        profile().saveGame();
        const std::string newer = assetc::readFile(savePath());
        // Both texts are read before the loop writes anything, since a case may put the older text
        // or none where the newer one was.
        const std::map<File, std::string> contents{{File::newer, newer},
                                                   {File::older, assetc::readFile(copyPath())},
                                                   {File::cutOff, newer.substr(0, newer.size() / 2)}};
        for (const auto& [file, role] :
             {std::pair(GetParam().save, savePath()), std::pair(GetParam().copy, copyPath())})
            if (file == File::missing)
                fs::remove(role);
            else
                std::ofstream(role) << contents.at(file);
    }

    static fs::path copyPath() { return savePath().string() + ".bak"; }
};

TEST_P(SlotScreenAfterDamage, ShowsWhatCouldBeReadAndTellsOnceWhatBecameOfTheSave) {
    layOutFiles();
    const bool saveDamaged = GetParam().save == File::cutOff;
    // Read before the screen opens, because loading moves the damaged save away. A missing save
    // has nothing to read.
    const std::string damaged = saveDamaged ? assetc::readFile(savePath()) : "";
    testing::internal::CaptureStderr();
    goTo<WK_ProfileState>();
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(text("slotLocal0/title"), GetParam().shownName);
    const Names once = GetParam().banner ? Names{GetParam().banner} : Names{};
    EXPECT_EQ(bannersShown(), once);
    // The second visit comes in the same run and must stay quiet, even when the first had
    // something to tell.
    goTo<WK_ProfileState>();
    EXPECT_THAT(bannersShown(), IsEmpty()) << "told once a run";
    if (saveDamaged) {
        EXPECT_THAT(errors, HasSubstr(savePath().string() + " cannot be read"));
        // Comparing the whole text shows that the damaged save was kept as it was.
        EXPECT_EQ(assetc::readFile(savePath().string() + ".damaged"), damaged) << "set aside, not overwritten";
    }
}

// A readable save wins whatever the state of its copy, and then no banner appears. A readable copy
// with no save beside it is also used without a word. The title falls back to New Game where
// neither can be read, and the banner then tells damage apart from a first start with no files.
// The last argument names each test after its case, so those names must be unique and free of
// blanks.
INSTANTIATE_TEST_SUITE_P(Profile, SlotScreenAfterDamage,
                         testing::Values(DamageCase{"Readable", File::newer, File::older, "Bea", nullptr},
                                         DamageCase{"CopyDamaged", File::newer, File::cutOff, "Bea", nullptr},
                                         DamageCase{"CopyReadable", File::cutOff, File::older, "Ada", restored},
                                         DamageCase{"BothDamaged", File::cutOff, File::cutOff, "New Game", putAside},
                                         DamageCase{"NoCopy", File::cutOff, File::missing, "New Game", putAside},
                                         DamageCase{"OnlyACopy", File::missing, File::older, "Ada", nullptr},
                                         DamageCase{"OnlyADamagedCopy", File::missing, File::cutOff, "New Game",
                                                    putAside},
                                         DamageCase{"NoFiles", File::missing, File::missing, "New Game", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace game
