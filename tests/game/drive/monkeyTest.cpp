/*
 * Checks that drive::Monkey raises a drive::Failure for broken game state and stays quiet on a
 * healthy game. Every test runs the monkey over the loaded game through one helper, which turns
 * the failure into text, so an empty string means no complaint.
 */
#include "drive/monkey/Monkey.h"
#include "game/profile/saveSlots.h"
#include "support/LoadedGame.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace game {
namespace {

using testing::HasSubstr;

/// Breaks the game on purpose, since a monkey that notices nothing passes every run.
class MonkeyRun : public LoadedGame {
protected:
    std::string complaintAfter(int events) {
        std::ostringstream progress;
        try {
            drive::Monkey(*this, 1).run(events, progress);
        } catch (const drive::Failure& failure) {
            return failure.what();
        }
        return "";
    }
};

TEST_F(MonkeyRun, NoticesDebtsAndADamagedSave) {
    EXPECT_EQ(complaintAfter(0), "");
    profile().gold = -1;
    EXPECT_EQ(complaintAfter(1), "the gold is -1");
    profile().gold = 0;
    profile().spellQuantity["Grenade"] = -1;
    EXPECT_EQ(complaintAfter(1), "the stock of Grenade is -1");

    WK_World::savedIndex = saveSlots::key(0);
    // The gold is text where a number belongs, and the monkey must report this without playing a
    // single event.
    saveSlots::write(WK_World::savedIndex, {{"name", "Ada"}}, {{"gold", "plenty"}});
    EXPECT_THAT(complaintAfter(0), HasSubstr("a save no longer loads"));
}

TEST_F(MonkeyRun, NoticesAScreenWithNothingToPress) {
    EXPECT_THAT(complaintAfter(drive::Watchdog::maxEventsOnOneScreen), HasSubstr("stuck"));
}

TEST_F(MonkeyRun, PlaysOnAfterAConfirmedQuit) {
    key(drive::Key::back);
    press("WarningSmall/okButton");
    ASSERT_TRUE(application().hasExited());
    const int quitAt = runtime::milliseconds();
    EXPECT_EQ(complaintAfter(20), "");
    // The clock must have moved past the quit, which shows that the monkey went on playing and did
    // not merely end in silence.
    EXPECT_GT(runtime::milliseconds(), quitAt);
}

} // namespace
} // namespace game
