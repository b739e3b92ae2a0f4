#pragma once

#include "platform/overlay/Graphics.h"
#include "platform/overlay/TextField.h"

namespace platform::overlay {

/// Scrolls a text field when the bar is pressed or dragged, or the text itself is dragged. It shows only
/// while the text is too long for its box.
class ScrollBar : public Node {
public:
    ScrollBar(std::shared_ptr<TextField> field, const Rect& track, Rgb colour);

protected:
    Rect contentBounds() const override { return track_; }
    void collectContent(DrawList& list, const DrawState& state) override;
    bool covers(Point point) const override;

private:
    double thumbLength() const;
    void startDrag(const std::function<void()>& follow);
    void centreThumbOnPointer();

    std::shared_ptr<TextField> field_;
    Rect track_;
    Rgb colour_;
    Graphics picture_;
    Rect drawnThumb_;
    Handles presses_;
    Handles drag_;
};

} // namespace platform::overlay
