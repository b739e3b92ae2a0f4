/*
 * Draws a thumb on a track and turns presses on the bar or on the text into scroll positions. Both
 * go through one drag, which follows the pointer across the stage until it is released. The field
 * owns the scroll position; the bar remembers just the thumb it last drew, to redraw its picture
 * when that changes.
 */
#include "platform/overlay/internal/ScrollBar.h"

#include "platform/overlay/Stage.h"
#include "platform/overlay/internal/DrawList.h"

namespace platform::overlay {
namespace {

constexpr double shortestThumb = 16;
/// A thin bar is still easy to hit with a finger.
constexpr double reach = 6;

} // namespace

ScrollBar::ScrollBar(std::shared_ptr<TextField> field, const Rect& track, Rgb colour)
    : field_(std::move(field)), track_(track), colour_(colour) {
    presses_ += onPress.connect([this](PointerEvent&) { startDrag([this] { centreThumbOnPointer(); }); });
    presses_ += field_->onPress.connect([this](PointerEvent&) {
        // Keeps the grabbed text under the finger: scroll 30 and pointer 50 give 80, so moving to
        // 40 scrolls to 40.
        const double grabbed = field_->scroll() + field_->pointer().y;
        startDrag([this, grabbed] { field_->scrollTo(grabbed - field_->pointer().y); });
    });
}

void ScrollBar::startDrag(const std::function<void()>& follow) {
    follow();
    drag_.clear();
    drag_ += stage().onMove.connect([follow](PointerEvent&) { follow(); });
    drag_ += stage().onRelease.connect([this](PointerEvent&) { drag_.clear(); });
}

double ScrollBar::thumbLength() const {
    // A track of 200, a field of 100 and a scroll range of 300 give 50.
    return std::max(shortestThumb, track_.height * field_->height() / (field_->height() + field_->maxScroll()));
}

void ScrollBar::centreThumbOnPointer() {
    // Avoids division by zero when the thumb fills the track.
    const double travel = std::max(1.0, track_.height - thumbLength());
    field_->scrollTo((pointer().y - track_.y - thumbLength() / 2) / travel * field_->maxScroll());
}

void ScrollBar::collectContent(DrawList& list, const DrawState& state) {
    if (field_->maxScroll() <= 0)
        return;
    const double top = (track_.height - thumbLength()) * field_->scroll() / field_->maxScroll();
    const Rect thumb{track_.x, track_.y + top, track_.width, thumbLength()};
    if (std::exchange(drawnThumb_, thumb) != thumb) {
        picture_.clear();
        picture_.beginFill(0, 0.35);
        picture_.drawRect(track_, track_.width / 2);
        picture_.beginFill(colour_);
        picture_.drawRect(thumb, track_.width / 2);
    }
    picture_.collect(list, state);
}

bool ScrollBar::covers(Point point) const {
    return field_->maxScroll() > 0 && inflated(track_, reach).contains(point);
}

} // namespace platform::overlay
