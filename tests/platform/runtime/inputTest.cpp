/*
 * Posts device events to an application and compares what the overlay's stage and the display's
 * stage make of them. Each test queues events, runs one step and takes the log, in which a press
 * on the overlay stands before the touches of the same press. Touches are logged where they bubble
 * through the camera, the parent of the map, as phases with horizontal positions. One touch event
 * can carry several fingers, so one log entry may describe them all.
 */
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/overlay/Stage.h"
#include "platform/runtime/Application.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace platform::runtime::input {
namespace {

using display::stage;
using testing::ElementsAre;

/// A map of 200 x 100 in a viewport that starts at (10, 0). Its events are logged in stage coordinates.
class Input : public testing::Test {
protected:
    Input() {
        // The viewport starts at 10, so a finger at 20 in the window is logged as 10.
        stage().setViewport({10, 0, 300, 200});
        stage().addChild(camera);
        camera->addChild(map);
        listeners += camera->onTouch.connect([this](const auto& event) { log.push_back(describe(event)); });
        listeners += overlay::stage().onPress.connect([this](auto&) { log.push_back("overlay"); });
    }

    // Gives one text for the whole event, with its touches parted by commas. A touch that moved
    // shows both places, as in "moved 10>20".
    std::string describe(const display::TouchEvent& event) const {
        // Indexed by the phase's number, so the order here must follow that of the enumeration.
        constexpr std::array phases{"hover", "began", "moved", "still", "ended"};
        std::string text;
        for (const display::Touch& touch : event.touchesOn(*camera)) {
            text += fmt::format("{}{} ", text.empty() ? "" : ", ", phases.at(static_cast<int>(touch.phase)));
            if (touch.previousPosition != touch.position)
                text += fmt::format("{:.0f}>", touch.previousPosition.x);
            text += fmt::format("{:.0f}", touch.position.x);
        }
        return text;
    }

    std::vector<std::string> frameWith(std::initializer_list<Event> events) {
        for (const Event& event : events)
            application.post(event);
        application.step();
        // Hands the log over and leaves it empty, so each call answers for its own frame.
        return std::exchange(log, {});
    }

    Application application;
    std::shared_ptr<display::Node> camera = std::make_shared<display::Node>();
    std::shared_ptr<display::Quad> map = std::make_shared<display::Quad>(200, 100, 0);
    std::vector<std::string> log;
    Handles listeners;
};

TEST_F(Input, FingersOfOneFrameArriveTogetherAndOnlyTheFirstIsThePointer) {
    EXPECT_THAT(frameWith({Finger{0, Action::down, {20, 5}}, Finger{1, Action::down, {60, 5}}}),
                ElementsAre("overlay", "began 10, began 50"));
    // Two moves of finger 0 join into one, 10>20. Finger 1 ends at 400, far off the map, and still
    // belongs to the target it began on.
    EXPECT_THAT(frameWith({Finger{0, Action::move, {25, 5}}, Finger{0, Action::move, {30, 5}},
                           Finger{1, Action::move, {410, 5}}}),
                ElementsAre("moved 10>20, moved 50>400"));
    // A finger without news is reported as still when another one has some. With no news at all,
    // no event is sent, although finger 0 is down.
    EXPECT_THAT(frameWith({Finger{1, Action::up, {410, 5}}}), ElementsAre("still 20, ended 400"));
    EXPECT_THAT(frameWith({}), ElementsAre());
}

TEST_F(Input, ClickWithinOneFrameIsStillAPressAndThenARelease) {
    EXPECT_THAT(frameWith({MouseMove{{20, 5}}}), ElementsAre("hover 10"));
    // A press, a move and a release posted together must not collapse into one touch event, or the
    // press would be lost.
    EXPECT_THAT(frameWith({MouseButton{Button::left, true, {20, 5}}, MouseMove{{21, 5}},
                           MouseButton{Button::left, false, {21, 5}}}),
                ElementsAre("overlay", "began 10", "moved 10>11", "ended 11"));
}

TEST_F(Input, APressWithinOneFrameComesInTheOrderOfAPressSpreadOverFrames) {
    listeners += overlay::stage().onMove.connect([this](auto&) { log.push_back("overlay move"); });
    listeners += overlay::stage().onRelease.connect([this](auto&) { log.push_back("overlay up"); });
    listeners += onKeyDown().connect([this](Key) { log.push_back("key"); });
    const std::vector<std::vector<Event>> gestures{
        {Finger{0, Action::down, {20, 5}}, Finger{0, Action::up, {20, 5}}},
        {MouseButton{Button::left, true, {20, 5}}, Key::back, MouseButton{Button::left, false, {20, 5}},
         MouseMove{{30, 5}}},
        {Finger{0, Action::down, {20, 5}}, Finger{0, Action::up, {20, 5}}, Finger{1, Action::down, {60, 5}},
         Finger{1, Action::up, {60, 5}}},
    };
    // The reference is the same gesture with a step after each event. It is then posted whole and
    // run in a single step, and the two logs have to match.
    for (const auto& gesture : gestures) {
        std::vector<std::string> spread;
        for (const Event& event : gesture)
            std::ranges::move(frameWith({event}), std::back_inserter(spread));
        for (const Event& event : gesture)
            application.post(event);
        EXPECT_THAT(frameWith({}), testing::ElementsAreArray(spread));
    }
    // Moves are where the two stages differ: the overlay hears both of them, while the touches
    // join them into 10>20. The release still comes after.
    EXPECT_THAT(
        frameWith({Finger{0, Action::down, {20, 5}}, Finger{0, Action::move, {25, 5}}, Finger{0, Action::move, {30, 5}},
                   Finger{0, Action::up, {30, 5}}}),
        ElementsAre("overlay", "began 10", "overlay move", "overlay move", "moved 10>20", "overlay up", "ended 20"));
}

TEST_F(Input, RightOrMiddleDragIsTwoFingersThatPressNothing) {
    for (const Button button : {Button::right, Button::middle}) {
        // Two fingers stand 1 to each side of the pointer, here at 0 on the stage. They keep that
        // distance while dragging, which pans without zooming, and the wheel adds nothing
        // meanwhile.
        EXPECT_THAT(frameWith({MouseButton{button, true, {10, 5}}}), ElementsAre("began -1, began 1"));
        EXPECT_THAT(frameWith({MouseMove{{40, 5}}, Wheel{1}}), ElementsAre("moved -1>29, moved 1>31"));
        EXPECT_THAT(frameWith({MouseButton{button, false, {40, 5}}}), ElementsAre("ended 29, ended 31"));
    }
}

TEST_F(Input, WheelPinchesAboutThePointerEvenOnASmallMap) {
    frameWith({MouseMove{{110, 5}}});
    // The fingers start 250 to each side of the pointer at 100. One notch up multiplies that by
    // 1.1, giving 275 and so -175 and 375. A notch down divides, giving about 227, and two notches
    // make two pinches.
    EXPECT_THAT(frameWith({Wheel{1}}), ElementsAre("began -150, began 350", "moved -150>-175, moved 350>375",
                                                   "ended -175, ended 375", "hover 100"));
    EXPECT_THAT(frameWith({Wheel{-2}}), testing::Contains("moved -150>-127, moved 350>327").Times(2));
}

TEST_F(Input, TouchesPassThroughWhatIsHiddenOrUntouchable) {
    const auto cover = std::make_shared<display::Quad>(300, 200, 0);
    // Added last, so it lies above the map and takes the touches until it is made untouchable.
    stage().addChild(cover);
    EXPECT_THAT(frameWith({MouseMove{{20, 5}}}), ElementsAre());
    cover->touchable = false;
    EXPECT_THAT(frameWith({MouseMove{{20, 5}}}), ElementsAre("hover 10"));
    map->visible = false;
    EXPECT_THAT(frameWith({MouseMove{{20, 5}}}), ElementsAre());
}

TEST_F(Input, TouchBubblesOnAlthoughItsListenerRemovesTheTarget) {
    listeners += map->onTouch.connect([this](const auto&) {
        log.push_back("map");
        // The temporary drops the test's own pointer at the end of this statement, when the tree
        // has already let go.
        std::exchange(map, nullptr)->removeFromParent();
    });
    listeners += stage().onTouch.connect([this](const auto&) { log.push_back("stage"); });
    // The empty entry is the camera: it still hears the event, but the removed map is no longer
    // beneath it, so no touch is found on it.
    EXPECT_THAT(frameWith({Finger{0, Action::down, {20, 5}}}), ElementsAre("overlay", "map", "", "stage"));
}

TEST_F(Input, StoppedStageMissesFramesThatOtherListenersStillGet) {
    listeners += stage().onFrame.connect([this] { log.push_back("stage"); });
    listeners += onFrame().connect([this] { log.push_back("runtime"); });
    listeners += onDeactivate().connect([this] {
        log.push_back("away");
        stage().stop();
    });
    listeners += onActivate().connect([] { stage().start(); });
    // The second loss of focus is not announced again. The stopped stage gets neither its frame
    // nor the hover, while the runtime's own frame goes on.
    EXPECT_THAT(frameWith({Focus{false}, Focus{false}, MouseMove{{20, 5}}}), ElementsAre("away", "runtime"));
    EXPECT_THAT(frameWith({Focus{true}}), ElementsAre("stage", "runtime"));
}

} // namespace
} // namespace platform::runtime::input
