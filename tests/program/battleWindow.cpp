/*
 * Plays part of a level in a visible window, with xdotool supplying the mouse and keyboard through
 * the X server. The test first brings the game into its in-game state through the driver, then
 * hands a list of steps to the real frame loop. Each step acts once and is polled every frame
 * until its condition holds or patience runs out. The steps build on one another, so their order
 * matters.
 */
#include "drive/Driver.h"
#include "game/core/WK_GameManager.h"
#include "game/core/WK_World.h"
#include "game/data/WK_Parser.h"
#include "game/play/WK_VorulentInGameState.h"
#include "game/profile/WK_Status.h"
#include "platform/display/Stage.h"
#include "platform/overlay/inspection.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace game {
namespace {

// Counted in frames, so it is 20 seconds only when the machine keeps up with the frame rate.
constexpr int patience = 20 * runtime::framesPerSecond;

/// Something done with the X server's own mouse or keyboard, and what must come of it.
struct Step {
    std::string what;
    std::function<void()> act;
    std::function<bool()> done;
};

// Finds the window by its exact title, which must match the one given to the driver, and later
// commands refer to it as %1. The call blocks until xdotool ends, so the game handles the input in
// frames after that.
void xdotool(const std::string& commands) {
    EXPECT_EQ(std::system(("xdotool search --sync --onlyvisible --name '^Vorulent$' " + commands).c_str()), 0);
}

void click(std::string_view path) {
    // The instance must exist and be visible, since the result of the lookup is used unchecked. An
    // earlier step has to have waited for it.
    const Point centre = overlay::findInstance(path)->globalBounds().centre();
    xdotool(fmt::format("mousemove --window %1 {:.0f} {:.0f} click 1", centre.x, centre.y));
}

bool shows(std::string_view path) {
    return overlay::findInstance(path) != nullptr;
}

/// Runs the real frame loop and takes the steps in order. Answers the first one that came to nothing, if any.
std::string play(runtime::Application& application, const std::vector<Step>& steps) {
    // The list must not be empty, because the first frame uses the first step at once.
    auto step = steps.begin();
    int waited = 0;
    const Handle onFrame = runtime::onFrame().connect([&] {
        // Acts on the step's first frame only. Its condition is asked from that same frame on, so
        // it must not hold beforehand, or the step would pass without effect.
        if (waited++ == 0)
            step->act();
        if (step->done()) {
            ++step;
            waited = 0;
        }
        if (step == steps.end() || waited > patience)
            runtime::exit();
    });
    application.run();
    // Reaching the end means success, and otherwise the iterator still stands on the step that
    // gave out.
    return step == steps.end() ? "" : step->what;
}

TEST(BattleWindow, MouseAndKeyboardPlayACity) {
    drive::Driver driver({.headless = false, .title = "Vorulent", .date = runtime::Date{2024, 6, 1}});
    // The parser's regions are read below, so the data has to be there first.
    driver.until([&] { return driver.hasLoaded(); }, "the data");
    world().playerStatus->newGame();
    world().currentRegionXML = world().parser->regionsVector.find("Beijing");
    WK_GameManager& manager = WK_GameManager::getInstance();
    driver.until([&] { return !manager.gateMoving(); }, "the gate");
    manager.changeGameStateInstant(std::make_shared<WK_VorulentInGameState>());
    // Both variables are captured by reference and outlive the steps, which run later inside play.
    double cameraX = 0;
    bool restored = false;
    const Handle onRestored = display::stage().onRendererRestored.connect([&] { restored = true; });

    // The conditions that also wait for delayTouchCounter hold the next step back until it has run
    // out. For the zoom, three notches of 1.1 each make about 1.33 times the full-screen scale,
    // just above the 1.3 asked for.
    const std::vector<Step> steps{
        {"open the level", [] { xdotool("windowfocus --sync"); }, [] { return shows("BlindWarning"); }},
        {"dismiss the blind", [] { click("BlindWarning"); },
         [] { return !shows("BlindWarning") && WK_World::delayTouchCounter <= 0; }},
        {"get a new renderer", [&] { driver.application().post(runtime::input::RendererLost{}); },
         [&] { return restored; }},
        {"pause", [] { click("ScreenTLMenu/pause"); }, [] { return world().gamePaused; }},
        {"resume", [] { click("ScreenTLMenu/resume"); }, [] { return !world().gamePaused; }},
        {"double the speed", [] { click("ScreenTLMenu/fastForward"); }, [] { return world().timeMultiplier == 2; }},
        {"zoom with the wheel", [] { xdotool("mousemove --window %1 568 380 click --repeat 3 --delay 1 4"); },
         [] { return WK_World::levelScale > WK_World::fullScreenScale * 1.3; }},
        {"pan with the right button",
         [&] {
             // Read when the step acts and not when the list is built, since zooming has moved the
             // layer by then.
             cameraX = world().layerInGame->x;
             xdotool("mousemove --window %1 568 380 mousedown 3 mousemove_relative 40 0 mouseup 3");
         },
         [&] { return std::abs(world().layerInGame->x - (cameraX + 40)) < 1 && WK_World::delayTouchCounter <= 0; }},
        // Late, since a virus that misses ends the level within seconds, however few frames the machine manages.
        {"release the virus", [] { xdotool("click 1"); },
         [] { return world().playerStatus->usedSpells.get("Virus") == 1; }},
        {"ask to quit with Escape", [] { xdotool("windowfocus key --window 0 Escape"); },
         [] { return shows("WarningSmall"); }},
    };
    EXPECT_EQ(play(driver.application(), steps), "");
    // Leaves the level while the driver still exists, as it is destroyed when the test returns.
    manager.changeGameStateInstant(std::make_shared<WK_GameState>());
}

} // namespace
} // namespace game
