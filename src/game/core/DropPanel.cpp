/*
 * Slides a clip down from above the screen and back. One of the hang methods must run before
 * `show` or `hide`, since it builds their timeline.
 */
#include "game/core/DropPanel.h"

#include "game/core/WK_NativeOverlay.h"
#include "platform/overlay/Clip.h"
#include "platform/tween/Timeline.h"

namespace game {

void DropPanel::show() {
    clip2->visible = true;
    animTimeline->tweenTo("show");
}

void DropPanel::hide() {
    animTimeline->tweenTo("hide", [this] {
        clip2->visible = false;
        onHidden.emit();
    });
}

void DropPanel::hangClip(std::string_view className) {
    clip2 = overlay::Clip::create(className);
    WK_NativeOverlay::fitDesignSpace(*clip2);
    hangAbovePlace();
}

void DropPanel::hangAbovePlace() {
    // Read before `y` is overwritten: a clip 200 high placed at 40 waits at -200 and slides to 40.
    const Point place = clip2->position();
    clip2->y = -clip2->height();
    initAnimation2(place.x, place.y, place.x, clip2->y);
}

void DropPanel::addToRoot() {
    WK_NativeOverlay::layerFrontMenu->addChild(clip2);
}

} // namespace game
