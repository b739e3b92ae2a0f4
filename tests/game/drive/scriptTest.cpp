/*
 * Feeds command text to runScript through a Driver that has finished start-up, and compares the
 * JSON answers with the game's state. Answers come one per line and the helper hands back the
 * last, so the earlier answers of a script count only towards its overall success. An editable
 * field added after start-up gives the commands a target whose place and content the tests
 * control.
 */
#include "drive/script.h"

#include "drive/Driver.h"
#include "game/core/WK_World.h"
#include "game/units/WK_Character.h"
#include "platform/display/Stage.h"
#include "platform/overlay/Stage.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace drive {
namespace {

using nlohmann::json;
using testing::HasSubstr;

std::shared_ptr<platform::overlay::TextField> addEditableField() {
    auto field = platform::overlay::TextField::create({.overflow = platform::overlay::Overflow::shrink});
    field->editable = true;
    platform::overlay::stage().addChild(field);
    return field;
}

/// The started game, with a field of the test's own on top.
class Script : public testing::Test {
protected:
    Script() {
        driver.until([this] { return driver.hasLoaded(); }, "start-up");
        field = addEditableField();
        field->name = "field";
    }

    // Returns the last answer alone, or a null value when the commands print none. Each call also
    // checks that runScript returns false exactly when some answer holds "ok":false.
    json answerTo(const std::string& commands) {
        std::istringstream in(commands);
        std::stringstream out;
        const bool succeeded = runScript(driver, in, out);
        EXPECT_EQ(succeeded, out.str().find("\"ok\":false") == std::string::npos);
        json last;
        for (std::string line; std::getline(out, line);)
            last = json::parse(line);
        return last;
    }

    Driver driver;
    std::shared_ptr<platform::overlay::TextField> field;
};

TEST_F(Script, TypesIntoAFieldAndDumpsIt) {
    // The backspace removes only the exclamation mark, and the two spaces between the words must
    // survive both type and expect.
    EXPECT_EQ(answerTo("press field\ntype Mad  Cow!\n\n# a remark\nkey backspace\nexpect field Mad  Cow"),
              (json{{"ok", true}}));
    const json dump = answerTo("dump");
    EXPECT_TRUE(dump["profile"]["gold"].is_number());
    EXPECT_EQ(dump["overlay"].back()["path"], "field");
    EXPECT_EQ(dump["overlay"].back()["text"], "Mad  Cow");
}

TEST_F(Script, DumpsUnitsWhereAFingerWouldTouchThem) {
    const json unit = answerTo("until WK_MainMenuState\nstep 60\ndump")["units"].at(0);
    const game::WK_World& world = game::world();
    // The first unit in the dump is the first player unit, or the first enemy when the player has
    // none.
    const Point inLevel = (world.unitListPlayer.empty() ? world.unitListEnemy : world.unitListPlayer).at(0)->position;
    Point touched;
    const auto listener = platform::display::stage().onTouch.connect(
        [&](const auto& event) { touched = event.touches.front().locationIn(*world.layerInGame); });
    driver.tap({unit["x"], unit["y"]});
    EXPECT_NEAR(touched.x, inLevel.x, 0.01);
    EXPECT_NEAR(touched.y, inLevel.y, 0.01);
}

TEST_F(Script, FingersWaitForTheNextFrameAndArriveTogether) {
    std::vector<std::size_t> events;
    const auto listener =
        platform::display::stage().onTouch.connect([&](const auto& event) { events.push_back(event.touches.size()); });
    answerTo("down 0 300 300\ndown 1 400 300");
    EXPECT_TRUE(events.empty());
    answerTo("step 1\nmove 0 310 300\nmove 1 410 300\nstep 1\nup 0\nup 1\nstep 1\ntap 300 300");
    // Two fingers give one event of two touches for each of down, move and up; the tap adds its
    // own down and up with one touch each.
    EXPECT_THAT(events, testing::ElementsAre(2, 2, 2, 1, 1));
}

TEST_F(Script, SaysWhyACommandFailed) {
    // The cases share one driver, so the one that ends the game must stay last.
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "unknown command"},
        {"step", "missing"},
        {"step 1x", "bad number"},
        {"step 1 2", "unexpected"},
        {"tap nan 1", "bad number"},
        {"up 3", "not down"},
        {"key tab", "unknown key"},
        {"until WK_NoState 5", "5 frames"},
        {"press nothing", "not on screen"},
        {"expect field other", "reads \"\""},
        {"shot /dev/null/a.png", "cannot write"},
        {"key back\npress WarningSmall/okButton\nstep 1", "exited"},
    };
    for (const auto& [commands, reason] : cases)
        EXPECT_THAT(answerTo(commands).value("error", ""), HasSubstr(reason)) << commands;
}

TEST_F(Script, PressFailsOnWhatIsCoveredOrOffScreen) {
    EXPECT_EQ(answerTo("press field")["ok"], true);
    // The new field lands on the same spot and above the first, which therefore can't be pressed.
    addEditableField();
    EXPECT_EQ(answerTo("press field")["ok"], false);
    field->x = -500;
    EXPECT_EQ(answerTo("press field")["ok"], false);
}

} // namespace
} // namespace drive
