#include "assetc/tables/tables.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace assetc {
namespace {

TEST(Tables, OneThatIsNotWellFormedStopsTheBuildWithItsNameLineAndReason) {
    const fs::path folder = fs::path(testing::TempDir()) / ("tables-" + std::to_string(getpid()));
    const Project project{folder / "sources", folder / "output"};
    writeFile(project.sources / "tables/Spells.xml", "<spells>\n<spell>\n</spells>\n");
    Outputs outputs(project, "tables");

    EXPECT_THAT([&] { compileTables(project, outputs); },
                testing::ThrowsMessage<std::exception>(testing::ContainsRegex("Spells.xml:3.*tags mismatch")));
    EXPECT_FALSE(fs::exists(project.output / "tables/Spells.xml"));
    fs::remove_all(folder);
}

} // namespace
} // namespace assetc
