/*
 * Drives one clip as a button of the bar: the constructor leaves it blank and dimmed, a fill call
 * puts the icon in and lets it take presses, and `connect` ties the touches to the tooltip and to
 * the caller's action. Press and selection share the clip's frames, while dimming uses its alpha,
 * so a button can be dimmed and selected at once. `drawPie` needs `fillWithSupport` first, as that
 * is where the pie is made.
 */
#include "game/play/CommandButton.h"

#include "game/core/WK_ToolTip.h"
#include "game/core/WK_World.h"
#include "game/core/numbers.h"
#include "platform/overlay/Clip.h"

#include <numbers>

namespace game {
namespace {

enum Frame { normalFrame = 1, pressedFrame, selectedFrame };

constexpr double dimmedOpacity = 0.5;
constexpr double squadIconShift = -5;
constexpr double supportIconScale = 0.75;
constexpr int toolTipWidth = 160;

constexpr overlay::Rgb pieColour = 0xFFFF00;
constexpr double pieOpacity = 0.7;
constexpr double pieRadius = 20;
constexpr double maxPieSegment = std::numbers::pi / 4;

// Selection outranks the press: a selected button keeps its frame through press, leave and release
// until `setSelected(false)`.
void showUnlessSelected(overlay::Clip& button, Frame frame) {
    if (button.currentFrame() != selectedFrame)
        button.gotoAndStop(frame);
}

} // namespace

CommandButton::CommandButton(overlay::Clip& clip) : clip_(&clip) {
    clip.text("quantity").setText("");
    clip.setInteractive(false);
    setDimmed(true);
}

std::shared_ptr<overlay::Clip> CommandButton::createIcon(const std::string& iconClass) {
    return overlay::Clip::exists(iconClass) ? overlay::Clip::create(iconClass) : overlay::Clip::create();
}

std::shared_ptr<overlay::Clip> CommandButton::addIcon(const std::string& iconClass) const {
    auto icon = createIcon(iconClass);
    clip_->clip("placeHolder").addChild(icon);
    clip_->takesPresses = true;
    setDimmed(false);
    return icon;
}

void CommandButton::fillWithSquad(const std::string& iconClass) const {
    addIcon(iconClass)->x = squadIconShift;
}

void CommandButton::fillWithSupport(const std::string& iconClass) {
    // Measured before the icon joins the clip, so that the icon's own size cannot shift the
    // centre.
    const Point centre = clip_->localBounds().centre();
    const auto icon = addIcon(iconClass);
    icon->setScale(supportIconScale);
    icon->moveTo({centre.x - icon->width() / 2, centre.y - icon->height() / 2});
    pie_ = overlay::Graphics::create();
    pie_->moveTo(centre);
    clip_->addChild(pie_);
}

// The handlers hold the clip and not this object, so the clip must live as long as `listeners`.
// The pressed frame is set before `onPress` runs, so an `onPress` that selects the button has the
// last word on the frame.
void CommandButton::connect(Handles& listeners, std::string toolTip, std::function<void()> onPress) const {
    listeners +=
        clip_->onPress.connect([clip = clip_, toolTip = std::move(toolTip), onPress = std::move(onPress)](auto&) {
            world().toolTip->showHtmlText(toolTip, toolTipWidth, overlay::Align::left);
            showUnlessSelected(*clip, pressedFrame);
            onPress();
        });
    const auto leave = [clip = clip_](auto&) {
        showUnlessSelected(*clip, normalFrame);
        world().toolTip->hide();
    };
    listeners += clip_->onLeave.connect(leave);
    listeners += clip_->onRelease.connect(leave);
}

void CommandButton::setQuantity(int quantity) const {
    clip_->text("quantity").setText(std::to_string(quantity));
}

void CommandButton::setDimmed(bool dimmed) const {
    clip_->alpha = dimmed ? dimmedOpacity : 1;
}

void CommandButton::setSelected(bool selected) const {
    clip_->gotoAndStop(selected ? selectedFrame : normalFrame);
}

void CommandButton::drawPie(double done) const {
    pie_->clear();
    pie_->visible = done > 0 && done < 1;
    if (!pie_->visible)
        return;
    // With `done` at 0.3 the sweep is 1.4 pi, or about 4.40. Divided by pi / 4 that is 5.6, so six
    // equal segments of about 0.73 are drawn.
    const double sweep = 2 * std::numbers::pi * (1 - done);
    const int segments = ceilToInt(sweep / maxPieSegment);
    const double step = sweep / segments;
    // A curve's control point lies where the tangents at its two ends meet, which is outside the
    // circle: about 21.4 for a step of 0.73.
    const double controlRadius = pieRadius / std::cos(step / 2);
    pie_->beginFill(pieColour, pieOpacity);
    pie_->moveTo(0, 0);
    pie_->lineTo(pieRadius, 0);
    for (int segment = 1; segment <= segments; ++segment) {
        const double end = segment * step;
        const double middle = end - step / 2;
        pie_->curveTo(controlRadius * std::cos(middle), controlRadius * std::sin(middle), pieRadius * std::cos(end),
                      pieRadius * std::sin(end));
    }
}

} // namespace game
