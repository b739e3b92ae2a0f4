#include "assetc/SourceLine.h"

#include <gmock/gmock.h>

using namespace assetc;

TEST(SourceLine, IndentationNestsLinesAndErrorsNameTheirPlace) {
    const auto lines = parseSource("// note\nlevel \"New York\"\n  map\n    #..#\n\n  size 1x\nend\n", "a.level");
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].word(1), "New York");
    ASSERT_EQ(lines[0].children.size(), 2U);
    EXPECT_EQ(lines[0].children[0].children.at(0).text, "#..#");
    EXPECT_THAT([&] { lines[0].children[1].integer(1); },
                testing::ThrowsMessage<SourceError>("a.level:6: \"1x\" is not a whole number"));
}
