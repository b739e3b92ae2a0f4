#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Node.h"

#include <cstdint>

namespace platform::display {

/// The top of the battlefield tree. It draws into the viewport, whose corner is its origin. There is
/// one, `stage()`, for the whole run.
class Stage : public Node {
public:
    /// In screen pixels; the whole screen until it is set.
    Rect viewport() const;
    void setViewport(const Rect& viewport) { viewport_ = viewport; }
    double stageWidth() const { return viewport().width; }
    double stageHeight() const { return viewport().height; }

    /// A stopped stage still shows, but has no frame events or touches, and its strips stand still.
    void start() { started_ = true; }
    void stop() { started_ = false; }
    bool isStarted() const { return started_; }

    /// The tree as it stands, on black, at the viewport's size. `drawAbove` may add to the picture.
    Bitmap capture(const std::function<void()>& drawAbove = {}) const;

    Signal<> onFrame;
    /// The renderer was lost and has been made again. Textures have restored themselves.
    Signal<> onRendererRestored;

    /// For the frame loop: `elapsed` is in the ticks of the runtime's clock.
    void advance(std::int64_t elapsed);
    /// The ticks for which the stage has run.
    std::int64_t runningTime() const { return runningTime_; }
    void draw() const;

private:
    Rect viewport_;
    bool started_ = true;
    std::int64_t runningTime_ = 0;
};

Stage& stage();

} // namespace platform::display
