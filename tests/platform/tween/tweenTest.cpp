/*
 * Steps an application frame by frame and checks where tweens have moved a placement and which
 * callbacks were logged. The fixture's timeline holds two linear steps with labels at 0, 1 and 2
 * seconds, and playTo runs it to a label in either direction. At 30 frames to the second, 15 steps
 * are half a second, from which the expected positions follow.
 */
#include "platform/runtime/Application.h"
#include "platform/tween/Timeline.h"

#include <gtest/gtest.h>

namespace platform::tween {
namespace {

/// A panel that slides in from y = -100 to 0 and out again to 200, a second each way.
class Tween : public testing::Test {
protected:
    Tween() {
        timeline->append(panel, 1, {.y = 0}, Ease::linear, [this] { log += "in "; });
        timeline->append(panel, 1, {.y = 200}, Ease::linear);
        timeline->addLabel("hide", 0);
        timeline->addLabel("show", 1);
        timeline->addLabel("hide2", 2);
        // Set after the steps were added, which works because start values are taken when a step
        // first plays and not when it is appended.
        panel->y = -100;
    }

    void playTo(const std::string& label) {
        timeline->tweenTo(label, [this, label] { log += label + " "; });
    }

    runtime::Application application;
    std::shared_ptr<Placement> panel = std::make_shared<Placement>();
    std::unique_ptr<Timeline> timeline = std::make_unique<Timeline>();
    std::string log;
};

TEST_F(Tween, TimelineRestsUntilPlayedAndThenRunsThroughItsStepsEitherWay) {
    application.step(10);
    playTo("hide2");
    application.step(15);
    EXPECT_EQ(panel->y, -50);
    // Now at 1.5 seconds, halfway from 0 to 200.
    application.step(30);
    EXPECT_EQ(panel->y, 100);
    application.step(15);
    EXPECT_EQ(log, "in hide2 ");

    playTo("hide");
    application.step(60);
    EXPECT_EQ(panel->y, -100);
    // The first step's callback is not repeated on the way back.
    EXPECT_EQ(log, "in hide2 hide ");
}

TEST_F(Tween, ReversingMidwayGoesBackFromThereAndDropsTheEarlierCall) {
    playTo("show");
    // 18 frames reach 0.6 seconds, where y is -40. Three frames back make it 0.5 seconds and -50.
    application.step(18);
    playTo("hide");
    application.step(3);
    EXPECT_EQ(panel->y, -50);
    application.step(60);
    EXPECT_EQ(panel->y, -100);
    EXPECT_EQ(log, "hide ");
}

TEST_F(Tween, PlayingToWhereItStandsCompletesWithoutTakingStartValues) {
    playTo("hide");
    EXPECT_EQ(log, "");
    // Even with no distance to go, the callback waits for the next step.
    application.step();
    EXPECT_EQ(log, "hide ");
    panel->y = -300;
    playTo("show");
    application.step(15);
    // Halfway from the new start at -300 to 0, so playing to "hide" had not fixed the old start.
    EXPECT_EQ(panel->y, -150);
}

TEST_F(Tween, CallbackMayReplayOrDestroyItsTimeline) {
    timeline->tweenTo("show", [this] { timeline->tweenTo("hide", [this] { timeline.reset(); }); });
    // One second there and one back take 60 frames, and one is spare. The inner callback destroys
    // the timeline that is calling it.
    application.step(61);
    EXPECT_FALSE(timeline);
    EXPECT_EQ(panel->y, -100);
}

TEST_F(Tween, KillingStopsEveryTweenWithoutCompletingIt) {
    const auto other = std::make_shared<Placement>();
    const Handle fade = to(other, 2, {.alpha = 0}, Ease::linear, [this] { log += "faded "; });
    playTo("show");
    application.step(15);
    killAll();
    application.step(60);
    EXPECT_EQ(panel->y, -50);
    // A quarter of the two seconds had passed, so a quarter of the alpha is gone.
    EXPECT_EQ(other->alpha, 0.75);
    EXPECT_EQ(log, "");

    playTo("show");
    // The timeline must finish and call back although the test has let go of its target.
    panel.reset();
    application.step(15);
    EXPECT_EQ(log, "in show ");
}

TEST_F(Tween, CurvesHaveTheirShapes) {
    // For example, circInOut at 9 of 30 frames gives (1 - sqrt(1 - 0.6²)) / 2 = 0.1, and quartOut
    // at half time gives 1 - 0.5⁴ = 0.9375.
    const std::tuple<Ease, int, double> cases[] = {
        {Ease::circInOut, 9, 10}, {Ease::circInOut, 21, 90}, {Ease::quartOut, 15, 93.75}, {Ease::quartOut, 30, 100}};
    for (const auto& [ease, frames, expected] : cases) {
        panel->x = 0;
        const Handle slide = to(panel, 1, {.x = 100}, ease);
        application.step(frames);
        EXPECT_NEAR(panel->x, expected, 1e-9);
    }
}

} // namespace
} // namespace platform::tween
