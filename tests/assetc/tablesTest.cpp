/*
 * Compiles small XML tables in a scratch project and checks the error messages and the contents of
 * the pack. Each test writes its sources first and then calls compile, which may be run again
 * after the sources change.
 */
#include "assetc/tables/tables.h"

#include "assetc/SourceLine.h"

#include <gmock/gmock.h>

namespace assetc {
namespace {

class Tables : public testing::Test {
protected:
    /// The fields begin on line 2.
    void write(const std::string& name, const std::string& fields) const {
        writeFile(project.sources / "tables" / name, "<table>\n" + fields + "</table>");
    }

    void compile() const {
        Outputs outputs(project, "tables");
        compileTables(project, outputs);
        outputs.finish();
    }

    // XDG_DATA_HOME has to be set, as a path cannot be built from a null pointer. home comes
    // before project, whose folders are made from it.
    const fs::path home = std::getenv("XDG_DATA_HOME");
    const Project project{home / "sources", home / "output"};
};

TEST_F(Tables, MistakesNameTheirFileLineAndReason) {
    // The first price has a letter O between its digits. Type names are case-sensitive, and the
    // mismatched tag is reported by the XML parser itself, yet with the same file and line.
    for (const auto& [field, reason] :
         std::vector<std::pair<std::string, std::string>>{{"<price type='int'>1O0</price>", "\"1O0\" is no int"},
                                                          {"<speed type='Number'>1,5</speed>", "\"1,5\" is no Number"},
                                                          {"<offset type='Point'>4</offset>", "\"4\" is no Point"},
                                                          {"<price type='Int'>1</price>", "there is no type \"Int\""},
                                                          {"<price type='int'>1</cost>", "Start-end tags mismatch"}}) {
        write("Test.xml", field);
        EXPECT_THAT([&] { compile(); },
                    testing::ThrowsMessage<SourceError>(testing::EndsWith("Test.xml:2: " + reason)));
    }
}

TEST_F(Tables, ADeletedSourceLeavesThePack) {
    write("Kept.xml", "<speed type='Number'>-0.5</speed>");
    write("Deleted.xml", "");
    // The first run leaves output that includes the table, so the second has something to drop.
    compile();
    fs::remove(project.sources / "tables/Deleted.xml");
    compile();
    EXPECT_THAT(project.pack(),
                testing::AllOf(testing::HasSubstr("Kept"), testing::Not(testing::HasSubstr("Deleted"))));
}

} // namespace
} // namespace assetc
