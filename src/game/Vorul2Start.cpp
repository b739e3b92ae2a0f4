/*
 * Carries the start through three stages on the frame event: the constructor shows a picture and
 * waits, fitScreen stores the screen's scale, size and offset in WK_World, and startGame hands
 * over to the core. The handle in onFrame_ holds whichever stage comes next. The order matters,
 * because the core has to start on a screen that is already fitted.
 */
#include "game/Vorul2Start.h"

#include "game/core/WK_ScreenResolutionManager.h"
#include "game/core/WK_Warning.h"
#include "game/core/WK_World.h"
#include "game/core/numbers.h"
#include "game/level/WK_GameLevel.h"
#include "platform/display/Stage.h"
#include "platform/overlay/Stage.h"
#include "platform/runtime/runtime.h"

namespace game {
namespace {

constexpr int settleTime = 1500;
constexpr double designWidth = WK_World::designWidth;
constexpr double designHeight = WK_World::designHeight;

void quit() {
    display::stage().stop();
    runtime::exit();
}

void onKeyDown(runtime::Key key) {
    if (key == runtime::Key::back)
        WK_Warning::showCommand("Are you sure you want to quit the game?", quit);
}

} // namespace

Vorul2Start::Vorul2Start() {
    const auto [width, height] = runtime::screenSize();
    runtime::trace("Runtime " + runtime::versionText() + ", screen " + toText(width) + "x" + toText(height));

    // The smaller ratio lets the whole design area fit: a screen twice the design width and 1.5
    // times its height gives a scale of 1.5.
    showPicture(overlay::Clip::create("Loading"), std::min(width / designWidth, height / designHeight),
                {designWidth / 2, designHeight / 2});
    onFrame_ = runtime::onFrame().connect([this, start = runtime::milliseconds()] {
        if (runtime::milliseconds() - start > settleTime)
            fitScreen();
    });
}

/// Replaces the picture on screen. `centre`, in the picture's coordinates, goes to the middle of the screen.
void Vorul2Start::showPicture(std::shared_ptr<overlay::Clip> picture, double scale, Point centre) {
    if (picture_)
        picture_->removeFromParent();
    const auto [width, height] = runtime::screenSize();
    picture_ = std::move(picture);
    picture_->setScale(scale);
    // With a width of 1000, a scale of 0.5 and a centre x of 400, the picture goes to 500 - 200 =
    // 300, so its point 400 lands on 500.
    picture_->moveTo({width / 2.0 - centre.x * scale, height / 2.0 - centre.y * scale});
    overlay::stage().addChild(picture_);
}

void Vorul2Start::fitScreen() {
    const auto [width, height] = runtime::screenSize();
    const auto fit = WK_ScreenResolutionManager::fitScreen(width, height);
    WK_World::stageScale = fit.stageScale;
    WK_World::stageScreenWidth = toInt(fit.viewport.width);
    WK_World::stageScreenHeight = toInt(fit.viewport.height);
    WK_World::stageOffsetX = fit.viewport.x;
    WK_World::stageOffsetY = fit.viewport.y;
    display::stage().setViewport(fit.viewport);
    runtime::keepAwake();

    // The picture is drawn at twice the design size. It gets a frame of its own, and so shows while the game loads.
    showPicture(overlay::Clip::create("Background"), fit.ratio * 0.5, {designWidth, designHeight});
    onFrame_ = runtime::onFrame().connect([this] { startGame(); });
}

void Vorul2Start::startGame() {
    // Cancelled first, so that no later frame starts the game a second time.
    onFrame_.cancel();
    std::exchange(picture_, nullptr)->removeFromParent();
    core_.startUp();
    // Connected only after startUp has returned, since isRunning reads this handle as the sign
    // that loading is done.
    onKeyDown_ = runtime::onKeyDown().connect(onKeyDown);
    onRendererRestored_ = display::stage().onRendererRestored.connect([this] {
        onRendererRestored_.cancel();
        if (world().gameLevel)
            world().gameLevel->drawRenderTexture();
    });
}

} // namespace game
