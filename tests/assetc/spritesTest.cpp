/*
 * Draws characters and sets from short sprite sources and checks the resulting frames, the packed
 * atlas and the error messages. A test's own text goes in front of a shared wardrobe of letters,
 * parts, a rig, moves and styles, and Drawn parses and draws the two together. The tests then find
 * body parts by colour, so a letter's colour serves as a marker: green for the shoes, blue or
 * green for a hat.
 */
#include "assetc/sprites/SpriteSources.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

using namespace assetc;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

const Palette palette(parseSource("ink 000000\nred ff0000\nblue 0000ff\ngreen 00ff00\n", "palette.txt"));
constexpr Colour red{255, 0, 0, 255};
constexpr Colour blue{0, 0, 255, 255};
constexpr Colour green{0, 255, 0, 255};

// Shared by the tests, so a change here can shift several expectations. Only the shoes are green
// by default. The cap is drawn with the hat's letter but cap.sad with the top's, so a sad
// character shows nothing in the hat's colour.
const std::string wardrobe = R"(
letter k ink ink
letter t top red
letter m sleeves =top
letter g hands =top
letter l legs =top
letter f shoes green
letter h hat ink
part trunk body 0
  tttt
  tttt
part cap head -1
  hh
part cap.sad head -1
  tt
part tower head -14
  hh
rig doll
  legs 4 2 1
  arms 2 2 3
  torso 2
  shadow 8
  parts trunk
move still
  rest
move sulk
  mood sad
  rest
style stiff
  idle still
  stroll still
  march still
  panic still
  special still
  attack still
  death still
style moody like stiff
  panic still sulk
)";

/// Sets together with the sources that they point into.
struct Drawn {
    // The test's text comes first so that line numbers in messages count from its own first line.
    // The sources have to be declared before the sets, since members are initialised in that order
    // and the sets are drawn from them.
    explicit Drawn(const std::string& text)
        : sources(parseSource(text + wardrobe, "a.sprite"), palette), sets(sources.draw()) {}
    SpriteSources sources;
    std::vector<FrameSet> sets;
};

/// The bottom edge of the lowest pixel of a colour within the frame's full size, or -1.
int bottomOf(const Frame& frame, Colour colour) {
    // Rows are searched from the bottom up, so the first match is the lowest. The offset turns a
    // row of the trimmed picture into one of the full frame: with offsetY 5 and a match in row 1
    // the edge is at 7.
    for (int y = frame.picture.height() - 1; y >= 0; --y)
        for (int x = 0; x < frame.picture.width(); ++x)
            if (frame.picture.at(x, y) == colour)
                return frame.offsetY + y + 1;
    return -1;
}

} // namespace

TEST(Sprites, FeetStandOnTheUnitsPositionInEveryStripWhateverTheHeight) {
    for (const std::string hat : {"cap", "tower"}) {
        const Drawn drawn("character Doll doll stiff\n  colours\n  parts " + hat);
        const FrameSet& south = drawn.sets.at(0);
        const double southLift = south.frames[0].picture.height() * 1.1;
        // The lift is a different share of the height in each strip: 1.1 times the trimmed picture
        // in the first, the same cut to whole pixels in the second, and 0.9 times the full height
        // in the third.
        const std::array lifts{southLift, std::trunc(southLift), drawn.sets.at(2).fullHeight * 0.9};
        for (std::size_t strip = 0; strip < lifts.size(); ++strip)
            EXPECT_NEAR(bottomOf(drawn.sets[strip].frames[0], green), lifts[strip], 0.25) << drawn.sets[strip].name;
    }
}

TEST(Sprites, StylesFillTheStripAndMoodsAndColoursChangeTheParts) {
    const Drawn drawn("character Doll doll moody\n  colours hat blue\n  parts cap\n  attack sulk\n  dance still\n");
    const auto& frames = drawn.sets.at(0).frames;
    std::vector<int> hatless;
    for (int number = 1; const Frame& frame : frames) {
        // The cap is blue here and nothing else is, so -1 means that the sad cap has taken its
        // place.
        if (bottomOf(frame, blue) < 0)
            hatless.push_back(number);
        ++number;
    }
    EXPECT_EQ(frames.size(), 76U);
    EXPECT_THAT(hatless, testing::ElementsAre(13, 15, 21, 23));
}

TEST(Sprites, TwoCharactersMayNotShareASingleFrame) {
    const auto check = [](const std::string& style) {
        // The temporary Drawn lives until the check returns, so the sources outlast the sets that
        // point into them.
        checkCharactersDiffer(Drawn("character Ann doll " + style + "\n  colours hat blue\n  parts cap\n" +
                                    "character Bob doll " + style + "\n  colours hat green\n  parts cap\n")
                                  .sets);
    };
    EXPECT_NO_THROW(check("stiff"));
    EXPECT_THAT([&] { check("moody"); }, ThrowsMessage<SourceError>(HasSubstr(R"("Bob_S" has a frame of "Ann_S")")))
        << "sulking hides the hats, which are all that differs";
}

TEST(Sprites, TheAtlasKeepsTrimmedFramesInPlaceAndEqualOnesOnce) {
    // Three frames of 10 by 8 whose origin is at 5, 4, with t counting from 0. In the second frame
    // t is 1, so the red box starts at 5 + 1 - 7 = -1 across and 4 + 1 = 5 down, which are the
    // offsets expected below.
    const Drawn drawn("set dot 3 10 8 5 4\n  if t<2 rect red t-7 1 3 2\n  if t==2 rect blue 0 0 1 1\n");
    const Atlas atlas = packAtlas(drawn.sets);
    pugi::xml_document list;
    ASSERT_TRUE(list.load_string(atlas.xml.c_str()));
    const auto numbers = [&](const char* name, std::initializer_list<const char*> attributes) {
        std::vector<int> values;
        // pugixml gives 0 for a missing frame or attribute, so a wrong name shows up as zeros and
        // not as a crash.
        for (const char* attribute : attributes)
            values.push_back(list.child("atlas").find_child_by_attribute("name", name).attribute(attribute).as_int());
        return values;
    };

    EXPECT_EQ(numbers("dot0002", {"width", "height", "offsetX", "offsetY", "fullWidth", "fullHeight"}),
              (std::vector{3, 2, -1, 5, 10, 8}));
    const auto first = numbers("dot0001", {"x", "y"});
    const auto third = numbers("dot0003", {"x", "y"});
    // The first two frames differ only in where the box lies. Once trimmed they are the same
    // picture, so they share one place in the atlas and keep separate offsets.
    EXPECT_EQ(numbers("dot0002", {"x", "y"}), first);
    EXPECT_EQ(atlas.picture.cropped(first[0], first[1], 3, 2), Picture(3, 2, red));
    EXPECT_EQ(atlas.picture.at(third[0], third[1]), blue);
}

TEST(Sprites, MistakesNameTheirLine) {
    const std::pair<std::string, std::string> mistakes[]{
        {"set fx 1 1 1 0 0\nset fxCoin 1 1 1 0 0\n", R"(a.sprite:2: looking up "fx" would also find "fxCoin")"},
        {"set fx 1 1 1 0 0\n  rect red 0 0 200 1\n", "a.sprite:1: frame 1 overhangs"},
        {"character Doll doll stiff\n  colours\n  parts wig\n", R"(a.sprite:3: there is no part "wig")"},
        {"character Doll doll stiff\n  colours wig red\n  parts\n", R"(a.sprite:2: there is no letter named "wig")"},
        {"part wig head 0\n  hh\n  h\n", "a.sprite:3: a part has up to three grids"},
        {"part mast head -34\n  hh\ncharacter Doll doll stiff\n  colours\n  parts mast\n", "a.sprite:3: a character"},
        {"style a like a\ncharacter Doll doll a\n  colours\n  parts\n", "a.sprite:1: this style is like itself"},
    };
    for (const auto& [source, message] : mistakes) {
        const std::string text = source;
        // Parsing and drawing happen inside the lambda too, so a mistake may be caught at any
        // stage before or in checkNames.
        EXPECT_THAT([&] { checkNames(Drawn(text).sets); }, ThrowsMessage<SourceError>(HasSubstr(message)));
    }
}
