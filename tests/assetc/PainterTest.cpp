/*
 * Draws small sources on a 5 by 3 canvas and compares the pixels, written as letters, with the
 * expected rows. Faulty sources must raise an error with the right place and reason. `drawn` sets
 * up a fresh painter with two pieces, `bar` and `loop`, on each call.
 */
#include "assetc/drawing/Painter.h"

#include <gmock/gmock.h>

using namespace assetc;

namespace {

/// A 5 by 3 drawing as rows of letters: ink, red, clear or anything else.
std::string drawn(const std::string& source) {
    const Palette palette(parseSource("ink 000000\nred ff0000", "palette"));
    Painter painter(palette);
    painter.define(parseSource("piece bar w=2 paint=red\n  rect paint 0 0 w 1", "pieces").front());
    // Defining a piece that uses itself is accepted; drawing it is what fails.
    painter.define(parseSource("piece loop\n  loop", "pieces").front());
    const Picture picture = painter.draw(parseSource(source, "art"), {5, 3});
    std::string rows;
    for (int y = 0; y < 3; ++y) {
        rows += y == 0 ? "" : " ";
        for (int x = 0; x < 5; ++x) {
            const Colour colour = picture.at(x, y);
            rows += colour == palette.find("ink") ? '#' : colour == palette.find("red") ? 'r' : colour.a ? '?' : '.';
        }
    }
    return rows;
}

} // namespace

TEST(Painter, OperationsDrawTheirPixels) {
    // In the first case x is 1+1*2 = 3, the width (5-1)/2 = 2 and the height 3-1 = 2, so red fills
    // the last two columns of two rows. The repeat puts dots at 0,0 and 4,2, leaving out the one
    // for i = 1 at 2,1.
    const std::pair<const char*, const char*> cases[]{
        {"rect red 1+1*2 0 (w-1)/2 h-1", "...rr ...rr ....."},
        {"solid dots red 2 1", "..#.. .#r#. ..#.."},
        {"poly red 0 0 4 0 4 2 0 2", "rrrr. rrrr. ....."},
        {"mirror line red 0 0 1 1", "r...r .r.r. ....."},
        {"repeat 3 2 1 if i==0|i>1 dots red 0 0", "r.... ..... ....r"},
        {"bar 0 0\nbar 1 1 3 paint=ink\nbar 0 2 w", "rr... .###. rrrrr"},
        {"bar 0 0 4\ninside rect ink 3 0 2 2\nerase dots red 0 0", ".rr#. ..... ....."},
        {"bar 0 0\nshadow 1 1\noutline", "rr#.. ##?.. ....."},
        {"fill red:stripes:2:none\nrecolour red ink", "##..# ##..# ##..#"},
        {"grid 1 1 a=red b=red-1\n  a#\n  .b", "..... .r#.. ..?.."},
    };
    for (const auto& [source, rows] : cases)
        EXPECT_EQ(drawn(source), rows) << source;
}

TEST(Painter, MistakesNameTheirLine) {
    // In `bar 0 0 red` the third word becomes `w`, so the error names both the line that uses the
    // piece and the line inside the piece.
    const std::pair<const char*, const char*> cases[]{
        {"fill red\nfill mauve", "art:2: \"mauve\" is not a colour"},
        {"rect red 0 0 4/0 1", "art:1: \"4/0\" is not a number"},
        {"rect red 0 0 1 1 1", "one word too many"},
        {"bar 0 0 size=3", "has no parameter"},
        {"bar 0 0 red", "art:1: in \"bar\": pieces:2:"},
        {"loop", "uses itself"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { drawn(mistake.first); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr(mistake.second)));
}
