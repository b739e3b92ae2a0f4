/*
 * Sends form posts and connection probes to a local test server and checks what arrives and what
 * is reported back. Results come through a callback while the application steps, so the tests run
 * frames until result is filled. The handle returned by a request keeps it alive; cancelling it
 * silences the callback.
 */
#include "platform/net/net.h"

#include "platform/runtime/Application.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>
#include <thread>

namespace platform::net {
namespace {

class Net : public testing::Test {
protected:
    std::function<void(bool)> report() {
        // Clears the previous outcome, so a test with several requests cannot mistake an old
        // answer for the new one.
        result.reset();
        return [this](bool succeeded) { result = succeeded; };
    }

    void runUntil(const std::function<bool()>& done, int maxFrames = 10000) {
        // The frame limit turns a missing answer into a failed check instead of an endless loop.
        for (int frame = 0; frame < maxFrames && !done(); ++frame) {
            application.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // The unnamed parameter holds the handle, and so the request, until the wait is over.
    std::optional<bool> outcomeOf(Handle /*request*/) {
        runUntil([this] { return result.has_value(); });
        return result;
    }

    runtime::Application application;
    support::TestServer server;
    std::optional<bool> result;
};

TEST_F(Net, PostsFieldsEncodedAndInOrder) {
    const FormFields fields{{"score", "12"}, {"name", "Zoë & co=1"}, {"empty", ""}};
    EXPECT_EQ(outcomeOf(postForm(server.address() + "api/post", fields, report(), server.caFile())), true);
    ASSERT_EQ(server.posts().size(), 1u);
    EXPECT_EQ(server.posts()[0].path, "/api/post");
    EXPECT_EQ(server.posts()[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(server.posts()[0].body, "score=12&name=Zo%C3%AB%20%26%20co%3D1&empty=");
}

TEST_F(Net, PostFailsWithoutTrustOrEncryptionOrOnAnErrorStatus) {
    EXPECT_EQ(outcomeOf(postForm(server.address(), {{"a", "b"}}, report())), false);
    EXPECT_EQ(outcomeOf(postForm(server.plainAddress(), {{"a", "b"}}, report(), server.caFile())), false);
    // Neither the unverified nor the unencrypted attempt may deliver its form.
    EXPECT_TRUE(server.posts().empty());

    server.answerWith(500);
    EXPECT_EQ(outcomeOf(postForm(server.address(), {{"a", "b"}}, report(), server.caFile())), false);
}

TEST_F(Net, FramesGoOnWhileTheServerThinksAndADroppedRequestNeverReports) {
    server.hold(true);
    Handle request = postForm(server.address(), {{"a", "b"}}, report(), server.caFile());
    // Waits until the post has arrived, so the cancellation hits a request that is already being
    // handled.
    runUntil([this] { return !server.posts().empty(); });
    application.step(30);
    request.cancel();
    server.hold(false);
    runUntil([] { return false; }, 50);
    EXPECT_EQ(server.posts().size(), 1u);
    EXPECT_FALSE(result.has_value());
}

TEST_F(Net, ProbeTakesAnyAnswerForAConnection) {
    server.answerWith(404);
    EXPECT_EQ(outcomeOf(probe(server.plainAddress(), report())), true);
    // The temporary server is gone at the end of this statement, so nothing answers at its
    // address.
    const std::string gone = support::TestServer().plainAddress();
    EXPECT_EQ(outcomeOf(probe(gone, report())), false);
}

TEST_F(Net, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(openWebPage("https://example.org/"));
    // "httpx" shows that beginning with "http" is not enough.
    for (const char* address : {"file:///etc/passwd", "--help", "httpx://example.org", ""})
        EXPECT_FALSE(openWebPage(address)) << address;
}

} // namespace
} // namespace platform::net
