/*
 * Feeds small XML tables to the record reader and checks the typed fields, lists and challenges
 * that come out, then the cloning of a support record. The helper read builds a one-record table
 * around the given fields, so a test only writes the fields it cares about. The rules pinned here
 * decide what a malformed, empty, untyped or repeated value does to a record.
 */
#include "game/data/WK_Parser.h"
#include "platform/runtime/xml.h"

#include <cmath>
#include <gmock/gmock.h>

namespace game {
namespace {

// Returns a copy, because the reader that holds the record ends with this function. The three
// leading bytes are the UTF-8 byte order mark, which parsing has to skip.
template <class Record>
Record read(const std::string& fields) {
    WK_XMLParser<Record> reader;
    reader.parse(platform::runtime::parseXml("\xEF\xBB\xBF<table><record>" + fields + "</record></table>"));
    return *reader.things[0];
}

TEST(TableReader, ReadsNumbers) {
    // Blank text counts as 0, whereas malformed text gives NaN. Hexadecimal takes either case of
    // the x and a sign: 0X1f is 16 + 15 = 31.
    for (const auto& [text, number] : std::map<std::string, double>{
             {"", 0}, {" 12 ", 12}, {"+1.5", 1.5}, {"-.5", -0.5}, {"2e3", 2000}, {"0X1f", 31}, {"-0x10", -16}})
        EXPECT_EQ(parseNumber(text), number) << text;
    for (const char* text : {"12px", "inf", "nan", "--1", "-", "0x", "1 2", "1,5"})
        EXPECT_TRUE(std::isnan(parseNumber(text))) << text;
}

TEST(TableReader, ConvertsEachValueToTheTypeOfItsField) {
    // The size element sits inside an XML comment, so it must not be read. The field duration has
    // no type attribute and loop has one that does not suit it; both stay 0.
    const auto shot = read<WK_BulletXML>(R"(
        <name type="String"> Dart </name> //a remark <!-- <size type="int">9</size> -->
        <yOffset type="Number">-30.9</yOffset> <speed type="int">4294967297</speed>
        <range type="int"></range> <area type="int">wide</area> <total type="String">7</total>
        <duration>5</duration> <loop type="Array"><a>1</a></loop> <unknown type="int">1</unknown>
        <color type="uint">-1</color> <glowColor type="uint">0x66ffff</glowColor>
        <initialDirection type="Point">1, -2,3</initialDirection>
        <hitSound type="Class">ExploSound</hitSound> <hitSound type="Class"></hitSound>
        <fxAnimation type="Class">NoSuchAsset</fxAnimation>)");
    EXPECT_EQ(shot.name, "Dart");
    // In order: never set, -30.9 cut to -30, 4294967297 wrapped to 1 as 2^32 + 1, empty, not a
    // number, and a text "7" that still lands in a number field.
    EXPECT_THAT((std::vector{shot.size, shot.yOffset, shot.speed, shot.range, shot.area, shot.total}),
                testing::ElementsAre(0, -30, 1, 0, 0, 7));
    EXPECT_EQ(shot.duration + shot.loop, 0);
    // -1 wraps to the largest unsigned value.
    EXPECT_EQ(shot.color, 0xffffffffU);
    EXPECT_EQ(shot.glowColor, 6750207U);
    // The third coordinate is ignored.
    EXPECT_EQ(shot.initialDirection, (platform::Point{1, -2}));
    // The second, empty hitSound does not wipe out the first.
    EXPECT_EQ(shot.hitSound, "ExploSound");
    // A class name that matches no asset is stored as an empty text.
    EXPECT_EQ(shot.fxAnimation, "");
    EXPECT_FALSE(read<WK_RegionMapXML>(R"(<locked type="int">0</locked>)").locked);
}

TEST(TableReader, BuildsListsOfTextsAndDropsEmptyEntries) {
    const auto squad = read<WK_SquadXML>(R"(
        <levels type="Array"><level><a type="int">1.5</a>remark<b>x</b></level> loose <level/></levels>
        <requirementRegion type="Array"><human></human><undead>Seoul</undead></requirementRegion>)");
    // The loose text and the empty level element add no entry, which leaves one.
    ASSERT_EQ(squad.levels.size(), 1U);
    // The entry takes its id from its last child, and its own bare text is filed under the
    // element's name, level.
    EXPECT_EQ(squad.levels[0].id, "b");
    EXPECT_EQ(squad.levels[0].text("a"), "1.5");
    EXPECT_EQ(squad.levels[0].text("level"), "remark");
    EXPECT_EQ(squad.requiredRegion("undead"), "Seoul");
    EXPECT_EQ(squad.requiredRegion("human"), "");
}

TEST(TableReader, ALaterRecordTakesTheNameAndBothKeepTheirPlaces) {
    // One reader parses two tables, so records pile up across calls. The name leads to the later
    // record, but the earlier one keeps index 0.
    WK_XMLParser<WK_CharXML> reader;
    for (const std::string size : {"1", "2"})
        reader.parse(platform::runtime::parseXml(R"(<t><c><name type="String">Twin</name><size type="int">)" + size +
                                                 "</size></c></t>"));
    ASSERT_EQ(reader.things.size(), 2U);
    EXPECT_EQ(reader.things[0]->size, 1);
    EXPECT_EQ(reader.things.find("Twin"), reader.things[1]);
}

TEST(Challenges, NamesMergeIntoTheChallengeThatCountsThem) {
    auto region = read<WK_RegionMapXML>(R"(<achievements type="Achievement">
        <killSquad>Police Officer</killSquad> <killTotalSquads bonus="100">3</killTotalSquads> <noSpell></noSpell>
        <summonTotalSquads difficulty="hard">2</summonTotalSquads> <summonSquad/>
        <killWithSpell>Grenade</killWithSpell></achievements>)");
    // Called twice on purpose: sorting an already sorted list must change nothing.
    region.sortAchievements();
    region.sortAchievements();
    // killSquad is merged into killTotalSquads as its squadName, and the empty noSpell and
    // summonSquad vanish. killWithSpell has no counting challenge to join and stays by itself, so
    // three of six remain.
    ASSERT_EQ(region.achievements.size(), 3U);
    const Challenge& kill = region.achievements[0];
    EXPECT_EQ(std::tuple(kill.amount(), kill.bonus, kill.squadName, kill.difficulty),
              std::tuple(3, 100, "Police Officer", "any"));
    const Challenge& summon = region.achievements[1];
    EXPECT_EQ(std::tuple(summon.bonus, summon.squadName, summon.difficulty), std::tuple(0, "", "hard"));
    EXPECT_EQ(region.achievements[2].id, "killWithSpell");
}

TEST(Support, ACastStartsWithFreshCountersButKeepsTheCooldown) {
    WK_SpellXML support;
    // All four numbers start at 9, so the expected 9, 3, 0, 0 shows which are copied and which are
    // reset: damageUnit is kept, maxLevel returns to 3, and both counters return to 0.
    support.damageUnit = support.maxLevel = support.timesCounter = support.delayCounter = 9;
    support.coolDown = support.hitTarget = true;
    const auto cast = support.clone();
    EXPECT_EQ(std::tuple(cast->damageUnit, cast->maxLevel, cast->timesCounter, cast->delayCounter),
              std::tuple(9, 3, 0, 0));
    EXPECT_TRUE(cast->coolDown && !cast->hitTarget);
}

} // namespace
} // namespace game
