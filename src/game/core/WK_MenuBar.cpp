/*
 * Gives panels their common life cycle and a slide of two legs. `init` makes the clip before
 * placing it and connecting listeners; `destroy` stops the animation first, so it no longer moves
 * a clip that is being removed.
 */
#include "game/core/WK_MenuBar.h"

#include "game/core/WK_NativeOverlay.h"
#include "platform/overlay/Clip.h"
#include "platform/tween/Timeline.h"

namespace game {
namespace {

constexpr double slideSeconds = 0.5;

} // namespace

void WK_MenuBar::init() {
    initClip();
    addToRoot();
    initListeners();
}

void WK_MenuBar::destroy() {
    destroyAnimations();
    destroyListeners();
    destroyClip();
}

void WK_MenuBar::show() {
    clip2->visible = true;
}

void WK_MenuBar::hide() {
    clip2->visible = false;
}

void WK_MenuBar::addToRoot() {
    if (clip2)
        WK_NativeOverlay::layerMenu->addChild(clip2);
}

void WK_MenuBar::destroyAnimations() {
    if (animTimeline)
        animTimeline->kill();
}

void WK_MenuBar::destroyClip() {
    if (clip2)
        clip2->removeFromParent();
}

// Needs `clip2`. From y -200 with targets 40 and -200, the clip stands at -200 at "hide", at 40
// after 0.5 seconds at "show", and at -200 again after 1 second at "hide2".
void WK_MenuBar::initAnimation2(double targetPosX, double targetPosY, double targetPosX2, double targetPosY2) {
    animTimeline = std::make_shared<tween::Timeline>();
    animTimeline->append(clip2, slideSeconds, {.x = targetPosX, .y = targetPosY}, tween::Ease::circInOut);
    animTimeline->append(clip2, slideSeconds, {.x = targetPosX2, .y = targetPosY2}, tween::Ease::circInOut);
    animTimeline->addLabel("hide", 0);
    animTimeline->addLabel("show", slideSeconds);
    animTimeline->addLabel("hide2", 2 * slideSeconds);
}

} // namespace game
