/*
 * Shows a text balloon that fits its text and stays on the stage. Both ways of showing it set the
 * width first, then the text, then fit the balloon, and place the clip last, because each step
 * measures what the one before has set.
 */
#include "game/core/WK_ToolTip.h"

#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_World.h"
#include "game/core/numbers.h"
#include "platform/overlay/Clip.h"

namespace game {
namespace {

constexpr double padding = 10;
constexpr double minBalloonHeight = 30;
/// A tall balloon grows by this much more for every further `minBalloonHeight`.
constexpr double extraHeight = 5;
/// Keeps the balloon clear of the finger, in screen pixels.
constexpr double liftAbovePointer = 70;

} // namespace

WK_ToolTip::WK_ToolTip(overlay::Clip& parent)
    : clip_(overlay::Clip::create("ToolTipClip")), textField_(overlay::TextField::create({.wrap = true})) {
    textField_->name = "text";
    clip_->addChild(textField_);
    clip_->setScale(WK_World::stageScale);
    // The balloon takes no presses itself, so it does not block what lies beneath it.
    clip_->setInteractive(false);
    parent.addChild(clip_);
    hide();
    onRelease_ = WK_NativeOverlay::layerRoot->onRelease.connect([this](auto&) { hide(); });
}

void WK_ToolTip::show(std::string_view text, int width, overlay::Align align, bool atBottomRight) {
    prepare(width, align);
    textField_->setText(text);
    fitBalloon(width);
    place(atBottomRight);
}

void WK_ToolTip::showHtmlText(std::string_view text, int width, overlay::Align align) {
    prepare(width, align);
    textField_->setHtml(text);
    fitBalloon(width);
    place(false);
}

void WK_ToolTip::hide() {
    clip_->visible = false;
}

void WK_ToolTip::prepare(int width, overlay::Align align) {
    textField_->setWidth(width);
    textField_->setAlign(align);
    clip_->visible = true;
}

void WK_ToolTip::fitBalloon(int width) {
    const double height = std::max(textField_->textHeight() + 2 * padding, minBalloonHeight);
    // The clip's origin is the middle of the balloon's bottom edge, so the text lies above it at
    // negative y.
    textField_->moveTo({-width / 2.0, -(height - padding)});
    overlay::Node& balloon = clip_->node("balloon");
    balloon.setWidth(width + 2 * padding);
    // Text 50 high gives a height of 70, which holds two whole units of 30, so the balloon becomes
    // 75 high. At the minimum of 30 nothing is added.
    balloon.setHeight(height + (toInt(height / minBalloonHeight) - 1) * extraHeight);
}

void WK_ToolTip::place(bool atBottomRight) {
    const double halfWidth = clip_->width() / 2;
    const Point corner{WK_World::stageScreenWidth - halfWidth, static_cast<double>(WK_World::stageScreenHeight)};
    const Point pointer = WK_NativeOverlay::layerRoot->pointer();
    const double y = pointer.y - liftAbovePointer;
    // With too little room above the pointer the balloon goes to the bottom right corner.
    // Otherwise x is kept half a width from either side: a balloon 100 wide on a stage of 1024 has
    // its middle between 50 and 974.
    if (atBottomRight || y < clip_->height())
        clip_->moveTo(corner);
    else
        clip_->moveTo({pointer.x < halfWidth ? halfWidth : std::min(pointer.x, corner.x), std::min(y, corner.y)});
}

} // namespace game
