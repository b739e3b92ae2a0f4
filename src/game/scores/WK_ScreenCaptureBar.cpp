/*
 * Shows a picture as a framed print in a dialog and holds the game still meanwhile. Opening pauses
 * the world and hides the hint finger. A press on the close button only begins the hide, which
 * already releases the picture and lowers `shown`; play resumes later, when `onHidden` fires.
 * `addBitmap` writes into the clip, so the clip has to exist before a picture is handed over.
 */
#include "game/scores/WK_ScreenCaptureBar.h"

#include "game/core/WK_World.h"
#include "game/data/WK_RegionMapXML.h"
#include "game/play/WK_VorulentInGameState.h"
#include "platform/overlay/Clip.h"
#include "platform/overlay/Picture.h"

namespace game {
namespace {

/// How far below the middle of its frame the picture hangs, in its own pixels.
constexpr double pictureDrop = 45;
/// The white edge of the print, in design pixels.
constexpr double printMargin = 5;

void fitInto(overlay::Node& picture, const Rect& frame) {
    // The smaller ratio wins, so neither side outgrows the frame: 800 by 600 in a frame of 400 by
    // 300 gives 0.5, and the drop then adds 22.5. The centring reads the size again, so the scale
    // has to be set first.
    const double scale = std::min(frame.width / picture.width(), frame.height / picture.height());
    picture.setScale(scale);
    picture.x = (frame.width - picture.width()) / 2;
    picture.y = (frame.height - picture.height()) / 2 + pictureDrop * scale;
}

/// Makes the picture look like an instant print. The caption covers the strip that the command bar hid in play.
void mountAsPrint(const overlay::Clip& dialog, const Rect& picture) {
    overlay::Node& print = dialog.node("print");
    print.moveTo({picture.x - printMargin, picture.y - printMargin});
    print.setWidth(picture.width + 2 * printMargin);
    print.setHeight(picture.height + 2 * printMargin);

    overlay::Node& band = dialog.node("captionBand");
    band.setWidth(picture.width + printMargin);
    // The band ends on the picture's bottom edge, rounded up: with a bottom of 300.4 and a band 40
    // high, its top is at 261. It sticks out by half a margin on either side.
    band.moveTo({picture.x - printMargin / 2, std::ceil(picture.bottom()) - band.height()});
    dialog.node("txt").y = band.y;
}

} // namespace

void WK_ScreenCaptureBar::addBitmap(display::Bitmap bitmap) {
    const auto picture = std::make_shared<overlay::Picture>(std::move(bitmap));
    fitInto(*picture, clip2->node("captureBG").bounds());
    overlay::Clip& holder = clip2->clip("placeHolder");
    // The last picture goes first, so that the bounds measured for the print are those of the new
    // one alone.
    holder.removeChildren();
    holder.addChild(picture);
    mountAsPrint(*clip2, holder.bounds());

    const auto& region = world().currentRegionXML;
    clip2->text("txt").setText(region ? "Look! I'm infecting " + region->name : "I Love this game!");
}

void WK_ScreenCaptureBar::show() {
    DropPanel::show();
    world().pauseGame();
    // Remembers whether the finger was showing, so that one already hidden before the dialog stays
    // hidden after it.
    if (const auto finger = WK_VorulentInGameState::hintFinger())
        cursorInitialVisible_ = std::exchange(finger->visible, false);
    shown = true;
}

void WK_ScreenCaptureBar::hide() {
    DropPanel::hide();
    clip2->clip("placeHolder").removeChildren();
    shown = false;
}

// The flag is static and outlives the dialog, so it is lowered here too, for a dialog destroyed
// while open.
void WK_ScreenCaptureBar::destroy() {
    DropPanel::destroy();
    shown = false;
}

void WK_ScreenCaptureBar::initClip() {
    hangClip("ScreenCapture");
}

void WK_ScreenCaptureBar::initListeners() {
    listeners += clip2->node("closeBut").onPress.connect([this](auto&) {
        world().playClickSound();
        hide();
    });
    listeners += onHidden.connect([this] { resumePlay(); });
}

// Looks the finger up again, since there may be none by now.
void WK_ScreenCaptureBar::resumePlay() const {
    world().resumeGame();
    if (const auto finger = WK_VorulentInGameState::hintFinger())
        finger->visible = cursorInitialVisible_;
}

} // namespace game
