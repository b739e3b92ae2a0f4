/*
 * Drives the screen manager, dialogs, banners, tooltip and sliding panels through a running
 * application and checks them by pixels, positions, sounds and call order. The fixture installs a
 * logging state as the current screen, and the states made by the same fixture append to one
 * shared log, so a test reads the order of a whole transition from a single list. Tests post input
 * or call the manager, advance frames with step, stepUntil or settle, and then look at the result.
 * Since much happens only on a later frame, the stepping between a call and its check matters.
 */
#include "game/core/WK_MenuBar.h"
#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_PopUp.h"
#include "game/core/WK_ToolTip.h"
#include "game/core/WK_WaitWarning.h"
#include "game/core/WK_Warning.h"
#include "platform/display/Stage.h"
#include "platform/overlay/Clip.h"
#include "platform/overlay/inspection.h"
#include "platform/tween/Timeline.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

// Holds the log by reference, so several states write into one list and their calls can be
// compared in order. The log must outlive the state.
struct LoggedState : WK_GameState {
    LoggedState(Log& log, std::string name, StateKind kind) : WK_GameState(kind), log(log), name(std::move(name)) {}
    void onChangeAccepted() override { log.push_back(name + " accepted"); }
    void init() override { log.push_back(name + " init"); }
    // Counts instead of logging, which keeps the log down to the transitions that ElementsAre
    // compares entry by entry.
    void update(int) override { ++frames; }
    void destroy() override { log.push_back(name + " destroy"); }

    Log& log;
    std::string name;
    int frames = 0;
};

/// On a screen with a letterbox on all four sides: the viewport is (72, 40), 1136 x 640.
class Screens : public GameTest {
protected:
    Screens() : GameTest({1280, 720}) {
        manager().changeGameStateInstant(first);
        // Making first current has already logged its own entry calls; clearing here lets each
        // test start from an empty log.
        log.clear();
    }
    // Puts a plain state in place of the logging one while the members still exist. The body of a
    // destructor runs before its members are destroyed, so a destroy logged here still finds a
    // live log.
    ~Screens() override { manager().changeGameStateInstant(std::make_shared<WK_GameState>()); }

    std::shared_ptr<LoggedState> screen(const std::string& name, StateKind kind = StateKind::none) {
        return std::make_shared<LoggedState>(log, name, kind);
    }

    /// Covers the viewport on the menu layer and counts its presses.
    void addButton() {
        const auto button = overlay::Graphics::create();
        // White, so that black bars and shadows drawn over it can be measured against a known
        // ground.
        button->beginFill(0xFFFFFF);
        button->drawRect({-100, -100, 2000, 2000});
        WK_NativeOverlay::layerMenu->addChild(button);
        onPress = button->onPress.connect([this](auto&) { ++presses; });
    }

    // Declared before first, so it is constructed earlier and destroyed later than the state that
    // refers to it.
    Log log;
    std::shared_ptr<LoggedState> first = screen("first");
    int presses = 0;
    Handle onPress;
};

TEST_F(Screens, StartUpLoadsTheNewsAndBlacksOutWhatLiesOutsideTheViewport) {
    EXPECT_FALSE(WK_World::news.empty());
    addButton();
    const display::Bitmap shot = application().screenshot();
    // The viewport covers x from 72 to 1207 and y from 40 to 679, as 72 + 1136 = 1208 and 40 + 640
    // = 680. The first four points lie one pixel beyond each side, the last two in corners of the
    // screen.
    for (const auto& [x, y] : {std::pair{71, 300}, {1208, 300}, {600, 39}, {600, 680}, {0, 0}, {1279, 719}})
        EXPECT_EQ(shot.at(x, y), 0xFF000000) << x << ", " << y;
    EXPECT_EQ(shot.at(72, 40), 0xFFFFFFFF);
    EXPECT_EQ(shot.at(1207, 679), 0xFFFFFFFF);
}

TEST_F(Screens, DialogsCastOneSoftShadowBelowAndToTheRight) {
    addButton();
    // The boxes that cast the shadows, in the design space, which the viewport shows twice as large.
    for (const auto& [name, box] :
         {std::pair{"WarningSmall", Rect{100, 78, 280, 168}}, {"ScreenWait", {118, 90, 244, 144}}}) {
        const auto dialog = overlay::Clip::create(name);
        WK_NativeOverlay::fitDesignSpace(*dialog);
        WK_NativeOverlay::layerMenu->addChild(dialog);
        const display::Bitmap shot = application().screenshot();
        // Has to be read while the dialog still hangs in the menu layer, because the global matrix
        // includes its parents.
        const Rect onScreen = dialog->globalMatrix().apply(box);
        // Takes the dialog away before the next one is added, or both would show in the next
        // screenshot.
        dialog->removeFromParent();

        // Reads the green byte of a pixel: 0 on the bare white button, 255 on black. The shadow is
        // grey, so one channel is enough.
        const auto darkness = [&](double x, double y) {
            return 255 - static_cast<int>(shot.at(static_cast<int>(x), static_cast<int>(y)) >> 8 & 255);
        };
        constexpr int reach = 40;
        // Samples 40 pixels in a straight line outward from an edge of the box, nearest first.
        const auto profile = [&](Point from, Point step) {
            std::vector<int> values(reach);
            for (int k = 0; k < reach; ++k)
                values[k] = darkness(from.x + k * step.x, from.y + k * step.y);
            return values;
        };
        const double middleY = onScreen.y + onScreen.height / 2;
        const double thirdX = onScreen.x + onScreen.width / 3;
        // right() and bottom() are already the first pixels outside the box, whereas the left and
        // upper profiles have to start one pixel before x and y.
        const auto right = profile({onScreen.right(), middleY}, {1, 0});
        const auto below = profile({thirdX, onScreen.bottom()}, {0, 1});
        const auto left = profile({onScreen.x - 1, middleY}, {-1, 0});
        const auto above = profile({thirdX, onScreen.y - 1}, {0, -1});
        for (const auto& [side, values] : {std::pair{"right", right}, {"below", below}}) {
            EXPECT_GT(values.front(), 60) << name << ' ' << side;
            EXPECT_LT(values.back(), 3) << name << ' ' << side;
            // Going outward, a value may rise by at most 1 and fall by at most 12. A drop from 60
            // to 47 would count as a visible step and fail.
            for (std::size_t k = 1; k < values.size(); ++k)
                EXPECT_TRUE(values[k] <= values[k - 1] + 1 && values[k - 1] - values[k] <= 12)
                    << name << ' ' << side << " steps at " << k << testing::PrintToString(values);
        }
        // The lit sides show no more than a faint edge of it.
        for (const auto& [side, values] : {std::pair{"left", left}, {"above", above}})
            EXPECT_LT(std::ranges::max(values), right.front() / 3)
                << name << ' ' << side << testing::PrintToString(values);
    }
}

TEST_F(Screens, StatesAreSwappedInOneFrameBehindTheClosedGate) {
    // Something for the swap to remove: the effects layer must be empty once the new screen is in.
    world().layerVisualEffect->addChild(std::make_shared<display::Node>());
    world().timeMultiplier = 2;
    manager().changeGameState(screen("second"));
    EXPECT_EQ(world().timeMultiplier, 1);

    // The first entry is logged by the request itself, so a second one marks the frame of the
    // swap. The old screen was updated on each of the counted steps, which is why its frames equal
    // closing.
    const int closing = stepUntil([&] { return log.size() > 1; });
    EXPECT_THAT(log, ElementsAre("second accepted", "first destroy", "second init"));
    EXPECT_EQ(first->frames, closing);
    EXPECT_TRUE(world().layerVisualEffect->children().empty());
    // Touch is still off in the frame of the swap and comes back one step later, while the gate is
    // yet to open fully.
    EXPECT_FALSE(world().layerRoot->touchable);
    EXPECT_TRUE(boxOf("ScreenTransition").contains({73, 41}));
    EXPECT_TRUE(boxOf("ScreenTransition").contains({1207, 679}));

    step();
    EXPECT_TRUE(world().layerRoot->touchable);
    settle();
    EXPECT_FALSE(shows("ScreenTransition"));
    EXPECT_THAT(sounds, ElementsAre("SFXGate1", "SFXGate2"));
}

TEST_F(Screens, WhileTheGateMovesChangesAreDroppedWithoutTraceAndNothingCanBePressed) {
    addButton();
    manager().changeGameState(screen("second"));
    // Each pass offers another screen and a press. A dropped request must not even log its
    // acceptance, so the log below holds the calls of the accepted change alone.
    while (manager().gateMoving()) {
        EXPECT_FALSE(manager().changeGameState(screen("dropped")));
        tap({600, 300});
    }
    EXPECT_THAT(log, ElementsAre("second accepted", "first destroy", "second init"));
    EXPECT_EQ(presses, 0);
    // The same tap counts once the gate rests, which shows that the gate, and not a misplaced
    // button, held back the earlier ones.
    tap({600, 300});
    EXPECT_EQ(presses, 1);
}

// Unlike the plain change above, this one leaves timeMultiplier at 2 and gives the old screen no
// update at all, yet without setting gamePaused.
TEST_F(Screens, AChangeIntoACampaignLevelFreezesTheOldScreen) {
    world().timeMultiplier = 2;
    manager().changeGameState(screen("level", StateKind::campaign));
    settle();
    EXPECT_EQ(first->frames, 0);
    EXPECT_EQ(world().timeMultiplier, 2);
    EXPECT_FALSE(world().gamePaused);
}

TEST_F(Screens, AKeptScreenIsReturnedToAsItWas) {
    manager().changeGameState(screen("trivia"), false, true, false);
    settle();
    // Going back hands over the kept object itself. The log therefore has neither a "first
    // destroy" nor a second "first init", while the trivia screen left behind is destroyed.
    manager().changeGameState(manager().lastState, true, false, false);
    // The kept screen is given up as soon as the return is requested, before the gate has settled.
    EXPECT_FALSE(manager().lastState);
    settle();
    EXPECT_EQ(manager().currentState, first);
    EXPECT_THAT(log, ElementsAre("trivia accepted", "trivia init", "first accepted", "trivia destroy"));
}

TEST_F(Screens, TheKindOfTheLastLevelsScreenOutlivesIt) {
    // The shared pointer is a temporary, so the screen dies at the end of this statement. What
    // remains can still tell the kind but no longer yields the object.
    WK_World::currentInGame = *screen("wave", StateKind::endless);
    EXPECT_TRUE(WK_World::currentInGame.is(StateKind::endless));
    EXPECT_FALSE(WK_World::currentInGame.as<LoggedState>());
}

TEST_F(Screens, AQuestionRunsItsCommandOnOkAloneAndShieldsWhatLiesBeneath) {
    addButton();
    int confirmed = 0;
    WK_Warning::showCommand("Sure?", [&] { ++confirmed; });
    // (80, 50) is inside the viewport but outside the box. Neither this tap nor the one on the
    // text may close the question or reach the button beneath.
    tap({80, 50});
    tap(boxOf("WarningSmall/content").centre());
    EXPECT_EQ(text("WarningSmall/content"), "Sure?");
    press("WarningSmall/cancelButton");
    EXPECT_EQ(confirmed, 0);
    // Closing a dialog leaves a touch delay running.
    EXPECT_GT(WK_World::delayTouchCounter, 0);

    WK_Warning::showCommand("Sure?", [&] { ++confirmed; });
    // Forgets the sounds of the earlier presses, so that the list below belongs to the ok button
    // alone.
    sounds.clear();
    press("WarningSmall/okButton");
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(shows("WarningSmall"));
    EXPECT_THAT(sounds, ElementsAre("ClickSound"));
}

TEST_F(Screens, ANoticeClosesOnAnyPressAndNeverConfirmsAnEarlierQuestion) {
    WK_Warning::show("Note");
    EXPECT_FALSE(shows("WarningSmall/cancelButton"));
    tap(boxOf("WarningSmall/content").centre());
    EXPECT_FALSE(shows("WarningSmall"));

    // Hidden without an answer, the question must take its command with it; if the notice kept it,
    // the ok press below would run ADD_FAILURE.
    WK_Warning::showCommand("Sure?", [] { ADD_FAILURE(); });
    WK_Warning::hide();
    WK_Warning::show("Note");
    press("WarningSmall/okButton");
}

TEST_F(Screens, TheBackKeyTurnsAnOpenQuestionIntoTheOneToQuit) {
    // The command fails the test if run, so answering the quit question must not reach the one it
    // replaced.
    WK_Warning::showCommand("Sure?", [] { ADD_FAILURE(); });
    application().post(runtime::Key::back);
    step();
    EXPECT_EQ(answerNotice(), "Are you sure you want to quit the game?");
    EXPECT_TRUE(application().hasExited());
}

TEST_F(Screens, TheWaitBoxHasOneButtonWhichClosesIt) {
    // The flag selects which of the two buttons is shown; the other must be absent, and the shown
    // one closes the box.
    for (const bool ok : {false, true}) {
        WK_WaitWarning::show("Sending", ok);
        EXPECT_FALSE(shows(ok ? "ScreenWait/cancelButton" : "ScreenWait/okButton"));
        press(ok ? "ScreenWait/okButton" : "ScreenWait/cancelButton");
        EXPECT_FALSE(shows("ScreenWait"));
    }
}

TEST_F(Screens, BannersFollowEachOtherCentredAndInRealTime) {
    // With the game paused, the banners can only move if they run on real time.
    world().pauseGame();
    WK_PopUp::getInstance().append("one");
    WK_PopUp::getInstance().append("two", overlay::Clip::create("IconCoin"));
    step();
    const overlay::Node& banner = *overlay::findInstance("Popup");
    EXPECT_NEAR(banner.globalBounds().centre().x, 640, 1);
    // A banner waits above the upper edge, so a y of zero or more means that it has come in.
    const auto inView = [&] { return banner.y >= 0; };

    stepUntil(inView);
    EXPECT_EQ(text("Popup/info"), "one");
    // An undisturbed banner stays for about 61 steps, the measure for the early close and for the
    // third banner below.
    EXPECT_NEAR(stepUntil(std::not_fn(inView)), 61, 1);

    stepUntil(inView);
    EXPECT_EQ(text("Popup/info"), "two");
    EXPECT_EQ(overlay::findInstance("Popup/placeHolder")->children().size(), 1u);
    press("Popup/closeBut");
    EXPECT_LE(stepUntil(std::not_fn(inView)), 2);
    stepUntil([] { return !shows("Popup"); });

    // The second banner was closed early; the third must still get its full stay, with nothing
    // left over from the cut one.
    WK_PopUp::getInstance().append("three");
    stepUntil(inView);
    EXPECT_NEAR(stepUntil(std::not_fn(inView)), 61, 1);
}

TEST_F(Screens, TheTooltipStaysOnScreenAndGoesWithTheFinger) {
    addButton();
    // Returns the position after the finger has gone up, when the tip is hidden but still stands
    // where it was shown.
    const auto showAt = [this](Point finger) {
        application().post(runtime::input::Finger{0, runtime::input::Action::down, finger});
        step();
        world().toolTip->show("Some help");
        const overlay::Node& tip = *overlay::findInstance("ToolTipClip");
        application().post(runtime::input::Finger{0, runtime::input::Action::up, finger});
        step();
        EXPECT_FALSE(tip.visible);
        return tip.position();
    };
    // The finger at (572, 440) is (500, 400) within the viewport, and the tip stands 70 above it,
    // at 330.
    EXPECT_EQ(showAt({572, 440}), (Point{500, 330}));
    EXPECT_NEAR(showAt({80, 440}).x, 120, 4);
    // Here the finger is at y 20 in the viewport, and 70 above would be -50, off the screen. The
    // tip goes to the lower right corner instead.
    const Point corner = showAt({572, 60});
    EXPECT_NEAR(corner.x, 1136 - 120, 4);
    EXPECT_EQ(corner.y, 640);
}

TEST_F(Screens, APanelSlidesBetweenItsLabelsUntilItIsDestroyed) {
    struct Panel : WK_MenuBar {
        void initClip() override {
            clip2 = overlay::Clip::create();
            clip2->y = -100;
            initAnimation2(0, 50, 0, 700);
        }
    } panel;
    panel.init();
    panel.animTimeline->tweenTo("show");
    step(16);
    EXPECT_EQ(panel.clip2->y, 50);

    panel.animTimeline->tweenTo("hide2");
    // Destroyed with the slide to "hide2" just begun. The timeline must stop with the panel, so y
    // stays at 50 through the next 16 steps.
    panel.destroy();
    step(16);
    EXPECT_EQ(panel.clip2->y, 50);
    EXPECT_FALSE(panel.clip2->parent());
}

} // namespace
} // namespace game
