/*
 * Puts a text into a popup that its close button hides; `initText` writes straight into the clip,
 * so the clip has to be made before the text is set.
 */
#include "game/scores/WK_SharePost.h"

#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_World.h"
#include "platform/overlay/Clip.h"

namespace game {

void WK_SharePost::initText(std::string_view text) {
    clip2->text("txt").setText(text);
}

void WK_SharePost::initClip() {
    clip2 = overlay::Clip::create("ScreenSubmitText");
    WK_NativeOverlay::fitDesignSpace(*clip2);
}

void WK_SharePost::addToRoot() {
    WK_NativeOverlay::layerPopup->addChild(clip2);
}

void WK_SharePost::initListeners() {
    listeners += clip2->node("closeBut").onPress.connect([this](auto&) {
        world().playClickSound();
        hide();
    });
}

} // namespace game
