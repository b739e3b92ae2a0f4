/*
 * Starts the real game for a test and moves it forward frame by frame. The constructor waits for
 * loading to finish and swaps in a blank state; the destructor swaps one in again before tearing
 * the level down. Waiting goes through `stepUntil`, which turns a condition that never comes true
 * into a failure instead of a hang.
 */
#include "support/GameTest.h"

#include "embeddedAssets.h"
#include "game/level/WK_GameLevel.h"
#include "platform/audio/audio.h"
#include "platform/overlay/Clip.h"
#include "platform/overlay/inspection.h"
#include "platform/runtime/assets.h"

namespace game {
namespace {

/// Every test of the game finds the compiled assets, whatever its fixture.
struct EmbeddedAssets : testing::Environment {
    void SetUp() override { assets::mount(embeddedAssets()); }
};

// Initialising this global registers the environment before the tests run. GoogleTest takes
// ownership of the object, so nothing here deletes it.
const testing::Environment* const environment = testing::AddGlobalTestEnvironment(new EmbeddedAssets);

} // namespace

GameTest::GameTest(runtime::Size screen, runtime::Date date) : Driver({.size = screen, .date = date}) {
    stepUntil([this] { return hasLoaded(); });
    manager().changeGameStateInstant(std::make_shared<WK_GameState>());
    step();
    // Connected last, so sounds from loading and from the first state change are not recorded.
    onPlay_ = audio::onPlay().connect([this](std::string_view name, double) { sounds.emplace_back(name); });
}

GameTest::~GameTest() {
    manager().changeGameStateInstant(std::make_shared<WK_GameState>());
    WK_GameLevel::tearDown();
}

int GameTest::stepUntil(const std::function<bool()>& condition, int maxFrames) {
    int frames = 0;
    for (; !condition(); ++frames) {
        // Checked after the condition, so one that comes true on exactly the last permitted frame
        // still succeeds.
        if (frames == maxFrames)
            throw drive::Failure("still waiting after " + std::to_string(maxFrames) + " frames");
        step();
    }
    return frames;
}

void GameTest::settle() {
    stepUntil([] { return !manager().gateMoving(); });
}

std::string GameTest::answerNotice() {
    // Read before the press, which may take the notice off the screen.
    std::string notice = text("WarningSmall/content");
    press("WarningSmall/okButton");
    return notice;
}

bool GameTest::shows(std::string_view path) {
    return overlay::findInstance(path) != nullptr;
}

overlay::Clip& GameTest::clipAt(std::string_view path) {
    // Throws `std::bad_cast` if the instance at this path is not a clip.
    return dynamic_cast<overlay::Clip&>(visibleInstance(path));
}

Rect GameTest::boxOf(std::string_view path) {
    return visibleInstance(path).globalBounds();
}

} // namespace game
