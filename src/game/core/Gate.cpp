/*
 * Moves a cover down the screen in two phases, `close` and `open`, by swapping the frame handler
 * held in `onFrame_`. That handle also tells whether the gate is moving, so it is cancelled only
 * at the end.
 */
#include "game/core/Gate.h"

#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_World.h"
#include "platform/overlay/Stage.h"
#include "platform/runtime/runtime.h"

namespace game {
namespace {

constexpr double pixelsPerFrame = 100;

} // namespace

Gate::Gate() : clip_(overlay::Clip::create("ScreenTransition")) {
    clip_->setScale(WK_World::stageScreenWidth / clip_->width());
    clip_->visible = false;
    WK_NativeOverlay::layerTransition->addChild(clip_);
}

void Gate::pass(std::function<void()> whileClosed) {
    clip_->y = -clip_->height() - WK_World::stageOffsetY;
    clip_->visible = true;
    overlay::stage().inputBlocked = true;
    onFrame_ = runtime::onFrame().connect([this, whileClosed = std::move(whileClosed)] { close(whileClosed); });
}

void Gate::close(const std::function<void()>& whileClosed) {
    clip_->y += pixelsPerFrame;
    // With height 320 and no offset, `y` runs -320, -220, -120, -20, 80, so the fourth frame
    // closes.
    if (clip_->y < 0)
        return;
    // Called before `onFrame_` is replaced, because the current handler holds this callback.
    whileClosed();
    clip_->y = -WK_World::stageOffsetY;
    onFrame_ = runtime::onFrame().connect([this] { open(); });
}

void Gate::open() {
    clip_->y += pixelsPerFrame;
    if (clip_->y < clip_->height())
        return;
    clip_->visible = false;
    overlay::stage().inputBlocked = false;
    onFrame_.cancel();
}

} // namespace game
