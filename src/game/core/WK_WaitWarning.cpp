/*
 * Keeps one waiting box, built on first use and never destroyed, and shows or hides it. Whichever
 * function is called first builds it, so the warning layer must exist by then.
 */
#include "game/core/WK_WaitWarning.h"

#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_World.h"
#include "platform/overlay/Clip.h"

namespace game {
namespace {

struct WaitBox {
    WaitBox() {
        WK_NativeOverlay::fitDesignSpace(*clip);
        clip->visible = false;
        WK_NativeOverlay::layerWarning->addChild(clip);
        for (const char* button : {"okButton", "cancelButton"})
            listeners += clip->node(button).onPress.connect([](auto&) {
                // Goes through `box()`, which works because a press can come only after the
                // constructor has finished.
                WK_WaitWarning::hide();
                world().playClickSound();
            });
    }

    std::shared_ptr<overlay::Clip> clip = overlay::Clip::create("ScreenWait");
    Handles listeners;
};

overlay::Clip& box() {
    static const WaitBox& waitBox = *new WaitBox;
    return *waitBox.clip;
}

} // namespace

void WK_WaitWarning::show(std::string_view desc, bool okButtonVisible) {
    box().text("content").setText(desc);
    // The two flags are opposites, so exactly one button can be seen.
    box().node("okButton").visible = okButtonVisible;
    box().node("cancelButton").visible = !okButtonVisible;
    box().visible = true;
}

void WK_WaitWarning::hide() {
    box().visible = false;
}

} // namespace game
