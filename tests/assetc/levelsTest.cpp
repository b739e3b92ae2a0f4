/*
 * Reads one small level, as it stands or with a piece of its text replaced, and checks its tile
 * layers, its widened form, its rules and the area of its postcard. `read` parses the level
 * against the test tileset and chooses way points. `layTiles` then fills a `TileSheet`, which
 * gives equal tiles one number, also across two levels laid on one sheet.
 */
#include "assetc/levels/postcard.h"
#include "assetc/levels/rules.h"
#include "assetc/levels/tmx.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

using namespace assetc;

namespace {

constexpr std::string_view tilesetSource = R"(
ground floor
  fill red
ground pond
  blocked
  fill red
  if !left rect ink 0 0 2 32
ground lawn
  strewn weed
  fill red
decal weed 1 1
  dots ink 9 9
object block 1 1 paint=ink
  fill paint
object gate 3 1
  cells #.#
  rect ink 0 -8 w 40
legend
  . floor
  ~ pond
  b block
  G gate
  C Car
)";

// A map row gives the ground on the left and the objects on the right, 11 cells by 6 in all. A dot
// is floor on the left and an empty cell on the right.
constexpr std::string_view levelSource = R"(map
  ...........  b.........*
  ...........  ..GGG......
  ........~~~  ...........
  ...........  .....CC....
  ...........  ......b....
  ...........  ...........
tileset test
filler block
attract
properties
  chat asia
  level 1
  killObjective 3
  squadInitial 2
  squadMax 2
quota
  Doctor 3
)";

class Levels : public testing::Test {
protected:
    Levels() { tilesets_.try_emplace("test", "test", shared_, parseSource(tilesetSource, "test.tileset")); }

    /// The level above, with one piece of its text replaced.
    Level read(const std::string& from = "map", const std::string& to = "map") const {
        std::string source(levelSource);
        // Replaces the first occurrence. `from` has to occur in the text, or `replace` throws; the
        // default swaps `map` for itself.
        source.replace(source.find(from), from.size(), to);
        Level level = readLevel("Test.level", parseSource(source, "Test.level"), tilesets_, {{"Car", {2, 1}}});
        chooseWayPoints(level);
        return level;
    }

private:
    Palette palette_{parseSource("ink 000000\nred ff0000", "palette")};
    Tileset shared_{palette_, {}};
    std::map<std::string, Tileset> tilesets_;
};

} // namespace

TEST_F(Levels, WallsOverhangsAndEdgesGoToTheirLayersAndShareTiles) {
    const Level level = read();
    TileSheet sheet(*level.tileset);
    const TileLayers layers = layTiles(level, sheet);
    const auto at = [&](int layer, int x, int y) { return layers[layer][y * level.width + x]; };

    // The gate's ink fills its outer cells just as the block's fills its own, so both get the same
    // tile.
    EXPECT_EQ(at(2, 2, 1), at(2, 0, 0));
    EXPECT_EQ(at(2, 3, 1), 0) << "the gateway is open";
    EXPECT_NE(at(1, 3, 1), 0);
    EXPECT_NE(at(3, 3, 0), 0) << "the gate's top hangs over the row behind it";
    EXPECT_NE(at(2, 9, 2), 0) << "water is a wall";
    EXPECT_EQ(at(2, 5, 3), 0) << "a car closes its cells itself";
    // The pond's first cell has no pond to its left and gets the ink strip; the two after it look
    // alike.
    EXPECT_NE(at(0, 8, 2), at(0, 9, 2));
    EXPECT_EQ(at(0, 10, 2), at(0, 9, 2));
    EXPECT_EQ(sheet.count(), 5);
}

TEST_F(Levels, StrewnDecalsLieOnSomeBareCellsAndCostOneTile) {
    const Level plain = read();
    const Level strewn = read("attract", "legend\n  . lawn");
    TileSheet sheet(*plain.tileset);
    const TileLayers before = layTiles(plain, sheet);
    const int weed = sheet.count() + 1;
    const TileLayers after = layTiles(strewn, sheet);

    EXPECT_EQ(sheet.count(), weed);
    EXPECT_EQ(after[2], before[2]);
    EXPECT_THAT(after[1], testing::IsSupersetOf({0, weed}));
    for (std::size_t cell = 0; cell < after[1].size(); ++cell)
        EXPECT_TRUE(after[1][cell] == before[1][cell] || (before[1][cell] == 0 && before[2][cell] == 0)) << cell;
}

TEST_F(Levels, WideVariantShiftsObjectsAndKeepsClosedRowsClosed) {
    const Level wide = widened(read());
    // One column is added on either side. The block from 0,0 now stands at 1,0 and the new cell
    // beside it is closed too, as is 12,2 beside the pond. Row 1 was open at its left edge and
    // stays open.
    EXPECT_THAT(wide.walls(), testing::IsSupersetOf({Cell{0, 0}, {1, 0}, {12, 2}}));
    EXPECT_FALSE(wide.walls().contains({0, 1}));

    TileSheet sheet(*wide.tileset);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(tmxText(wide, layTiles(wide, sheet)).c_str()));
    EXPECT_EQ(document.child("map").attribute("width").as_int(), 13);
    const pugi::xml_node car = document.select_node("//object[@name='Car']").node();
    EXPECT_EQ(car.attribute("x").as_int(), 6 * tileSize);
    EXPECT_TRUE(car.select_node("properties/property[@name='wayPoint'][@value='N']")) << "a block stands south of it";
}

TEST_F(Levels, BrokenRulesNameTheirPlace) {
    struct Case {
        std::string from, to, message;
    };
    const Case cases[]{
        {"  ...........  ...........\ntileset", "tileset", ":1: a map is 11x6"},
        {"..GGG......", "..GG.......", ":3: column 3: 'G' must fill 3 by 1"},
        {"..GGG......", "..GGG..?...", ":3: column 8: the legend has no '?'"},
        {"b.........*\n  ...........  ..GGG", ".b........*\n  ...........  CCGGG",
         ":2: column 1: this cell is walled off"},
        {"~~~  ...........", "~~~  .........*.", ":4: column 10: \"Empty\" has no way out"},
        {"~~~  ...........", "~~~  .......CC..", ":4: column 9: \"Car\" stands on a wall"},
        {"attract", "legend\n  C Car wayPoint=S", ":5: column 6: \"Car\" has no way out"},
        {"attract", "", "no property \"soundBefore\""},
        {"Doctor 3", "Doctor 2", "between 1 and the population, 2"},
    };
    // The unchanged level passes, so the failures below come from the replacements.
    EXPECT_NO_THROW(checkRules(read()));
    for (const Case& broken : cases)
        EXPECT_THAT([&] { checkRules(read(broken.from, broken.to)); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr(broken.message)));

    const Level miscoloured = read("attract", "legend\n  b block paint=mauve");
    TileSheet sheet(*miscoloured.tileset);
    EXPECT_THAT([&] { layTiles(miscoloured, sheet); },
                testing::ThrowsMessage<SourceError>(testing::StartsWith("Test.level:11: in \"block\"")));

    Level played = read("*", ".");
    // Cleared here and not in the text, where dropping `attract` leads to the missing
    // `soundBefore` instead, as above.
    played.attract = false;
    EXPECT_THAT([&] { checkRules(played); }, testing::ThrowsMessage<SourceError>(testing::HasSubstr("no spawn point")));
}

TEST_F(Levels, APostcardShowsTheLandmarkOrTheNamedCellAndStaysOnTheMap) {
    const Area landmark = postcardArea(read(), {});
    // The gate spans columns 2 to 4, so its middle is the centre of column 3.
    EXPECT_EQ(landmark.x + landmark.width / 2, 3 * tileSize + tileSize / 2);
    EXPECT_EQ(landmark.y, 0);
    const Area corner = postcardArea(read("attract", "postcard 10 5"), {});
    // Cell 10,5 is the last of the map, so the area is held back at the right and lower edges.
    EXPECT_EQ(corner.x + corner.width, 11 * tileSize);
    EXPECT_EQ(corner.y + corner.height, 6 * tileSize);
}
