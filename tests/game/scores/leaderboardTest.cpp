/*
 * Drives score submission from the endless lose screen and the campaign score screen against a
 * local test server, checking both the request that arrives and what the player sees. The fixture
 * writes a settings file, loads it and opens the lose screen before a test body runs. The server
 * answers in real time while the game advances by frames, so the tests poll for a reply instead of
 * stepping a fixed count. A test that needs an open request holds the server before pressing
 * submit and releases it later.
 */
#include "game/endless/WK_EndlessModeLoseState.h"
#include "game/profile/WK_Status.h"
#include "game/scores/WK_SubmitScoreState.h"
#include "platform/runtime/settings.h"
#include "support/GameTest.h"
#include "support/TestServer.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Nothing listens on port 1.
constexpr const char* closedAddress = "https://127.0.0.1:1/";

class Leaderboard : public GameTest {
protected:
    Leaderboard() {
        world().playerStatus->newGame();
        world().playerStatus->name = "A&B=é";
        configure();
        goTo<WK_EndlessModeLoseState>();
    }

    /// Working settings, but for the changes.
    void configure(const nlohmann::json& changes = nlohmann::json::object()) {
        // Each call starts again from these working values, so a fault set by an earlier call is
        // undone by the next one.
        nlohmann::json settings{{"address", server.address()},
                                {"apiKey", "5ec2e7"},
                                {"campaignGameId", "story"},
                                {"endlessGameId", "waves"},
                                {"probeAddress", server.plainAddress()},
                                {"caFile", server.caFile()}};
        settings.update(changes);
        // XDG_CONFIG_HOME has to be set in the test environment, because a path cannot be built
        // from a null pointer.
        const auto folder = std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "vorulent";
        std::filesystem::create_directories(folder);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // loadSettings reads it.
        std::ofstream(folder / "settings.json") << nlohmann::json{{"leaderboard", settings}};
        runtime::loadSettings();
    }

    /// The server runs in real time.
    void waitUntil(const std::function<bool()>& done) {
        // The pause gives the server thread real time between frames. Without it the frames could
        // run out before a reply has crossed the socket.
        const auto doneAfterAMoment = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return done();
        };
        stepUntil(doneAfterAMoment, 10000);
    }

    void answer(std::string_view notice) {
        // The exact text matters because the same box already shows "Submitting Score" while the
        // request is open. Asking shows first avoids reading the text of a box that is not there.
        waitUntil([&] { return shows("ScreenWait") && text("ScreenWait/content") == notice; });
        press("ScreenWait/okButton");
    }

    void submitUnanswered() {
        // Holding comes before the press, or the reply could arrive first. On return the request
        // has reached the server and is still open.
        server.hold(true);
        press("submitButton");
        waitUntil([this] { return !server.posts().empty(); });
    }

    support::TestServer server;
};

TEST_F(Leaderboard, BothScreensPostTheirFiveFieldsOnce) {
    press("submitButton");
    answer("Scoreboard no longer active.");
    EXPECT_FALSE(shows("submitButton"));

    const std::string address = server.address();
    // With its last character cut off, the address must still lead to the same request path as the
    // full one.
    configure({{"address", address.substr(0, address.size() - 1)}});
    goTo<WK_SubmitScoreState>();
    const std::string score = text("totalScore");
    press("submitButton");
    answer("Scoreboard no longer active.");
    EXPECT_FALSE(shows("submitButton"));

    const auto posts = server.posts();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].path, "/api/createScore");
    EXPECT_EQ(posts[1].path, "/api/createScore");
    // The reserved characters & and = become %26 and %3D, and é is sent as its two UTF-8 bytes,
    // %C3%A9. Left unescaped, the name would split into extra form fields.
    EXPECT_EQ(posts[0].body, "api_key=5ec2e7&game_id=waves&response=XML&score=0&username=A%26B%3D%C3%A9");
    EXPECT_EQ(posts[1].body, "api_key=5ec2e7&game_id=story&response=XML&score=" + score + "&username=A%26B%3D%C3%A9");
}

TEST_F(Leaderboard, EachFailureBringsTheButtonBackAndNeverShowsTheKey) {
    struct Case {
        const char* setting;
        std::string value;
        const char* complaint;
    };
    server.answerWith(500);
    // The order matters: the loop expects no post to have arrived before each case, and the last
    // case, with a working address, is the one that reaches the server and gets its 500.
    for (const Case& fault : {Case{"address", "", "leaderboard.address is not set"},
                              Case{"endlessGameId", "", "leaderboard.endlessGameId is not set"},
                              Case{"address", server.plainAddress(), "https://"}, Case{"address", closedAddress, ""},
                              Case{"caFile", "", ""}, Case{"address", server.address(), ""}}) {
        SCOPED_TRACE(fault.setting + (" = " + fault.value));
        EXPECT_TRUE(server.posts().empty());
        configure({{fault.setting, fault.value}});
        // Capturing starts before the press and ends when the text is fetched below, so each case
        // sees just its own output.
        testing::internal::CaptureStderr();
        press("submitButton");
        answer("Submitting Score Failed");
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    AllOf(HasSubstr(fault.complaint), Not(HasSubstr("5ec2e7"))));
        EXPECT_FALSE(shows("ScreenHiscore"));
    }
    server.answerWith(200);
    press("submitButton");
    answer("Scoreboard no longer active.");
    // The first post is the one refused with 500 and the second is the retry, which must carry the
    // same body.
    EXPECT_EQ(server.posts().at(0).body, server.posts().at(1).body);
}

TEST_F(Leaderboard, CancelOnlyClosesTheBoxWhileTheServerIsSilent) {
    submitUnanswered();
    step(300);
    EXPECT_EQ(text("ScreenWait/content"), "Submitting Score");
    press("ScreenWait/cancelButton");
    // Cancelling does not abandon the request: the button stays hidden, so a second post cannot be
    // started, and the reply is still announced below.
    EXPECT_FALSE(shows("submitButton"));
    server.hold(false);
    answer("Scoreboard no longer active.");
}

TEST_F(Leaderboard, UnreachableProbeIsReportedButThePostGoesOn) {
    configure({{"probeAddress", closedAddress}});
    submitUnanswered();
    // The post is still held here, so this notice can come from the probe alone. The button
    // returns with it and goes again once the post succeeds.
    answer("No Internet Connection");
    EXPECT_TRUE(shows("submitButton"));
    server.hold(false);
    answer("Scoreboard no longer active.");
    EXPECT_FALSE(shows("submitButton"));
}

TEST_F(Leaderboard, ReplyToAScreenThatHasGoneDoesNothing) {
    submitUnanswered();
    goTo<WK_GameState>();
    server.hold(false);
    int frames = 0;
    // The condition just counts 100 polls, each with its pause, which gives the released reply
    // time to arrive at the new screen.
    waitUntil([&] { return ++frames == 100; });
    EXPECT_FALSE(shows("ScreenWait"));
    EXPECT_FALSE(shows("ScreenHiscore"));
}

TEST_F(Leaderboard, PanelLeavesTwoSecondsAfterItsFirstShowingUnlessItsScreenGoesFirst) {
    press("scoreButton");
    press("ScreenWait/okButton");
    step(14);
    press("ScreenHiscore/closeBut");
    step(16);
    press("scoreButton");
    // Closing and reopening must not restart the countdown. Of 75 frames, 36 count as used, among
    // them the 14 and 16 stepped above, so about 39 remain; a restarted countdown would need about
    // 75.
    EXPECT_NEAR(stepUntil([] { return !shows("ScreenHiscore"); }), 75 - 36, 2);
    answer("Scoreboard no longer active.");
    step(30);

    press("scoreButton");
    goTo<WK_GameState>();
    // Ninety frames reach past the 75 after which the panel would have left by itself, so a late
    // removal would also happen within the test.
    step(90);
    EXPECT_FALSE(shows("ScreenHiscore"));
}

} // namespace
} // namespace game
