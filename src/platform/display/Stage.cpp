/*
 * Holds the one stage with its running time, and has its tree painted to the screen or into a
 * bitmap. Time adds up only while the stage is started, and strips count their frames by it.
 */
#include "platform/display/Stage.h"

#include "platform/display/internal/Painter.h"
#include "platform/runtime/internal/graphics.h"
#include "platform/runtime/runtime.h"

namespace platform::display {

Stage& stage() {
    static const auto stage = std::make_shared<Stage>();
    return *stage;
}

Rect Stage::viewport() const {
    const runtime::Size screen = runtime::screenSize();
    return viewport_.empty() ? Rect{0, 0, double(screen.width), double(screen.height)} : viewport_;
}

void Stage::advance(std::int64_t elapsed) {
    if (!started_)
        return;
    // The time moves on first, so frame listeners already see the new one.
    runningTime_ += elapsed;
    onFrame.emit();
}

void Stage::draw() const {
    internal::Painter::paintTree(*this, viewport());
}

Bitmap Stage::capture(const std::function<void()>& drawAbove) const {
    return runtime::internal::renderOffScreen(static_cast<int>(stageWidth()), static_cast<int>(stageHeight()), [&] {
        // The bitmap has its own origin, so the viewport's corner must not shift the tree here.
        internal::Painter::paintTree(*this, {0, 0, stageWidth(), stageHeight()});
        if (drawAbove)
            drawAbove();
    });
}

} // namespace platform::display
