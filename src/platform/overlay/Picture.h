#pragma once

#include "platform/display/Bitmap.h"
#include "platform/overlay/Node.h"

namespace platform::overlay {

/// Shows a bitmap, a unit to a pixel, with its origin at the top left. The pixels are released with the node.
class Picture : public Node {
public:
    explicit Picture(display::Bitmap bitmap);
    ~Picture() override;

protected:
    Rect contentBounds() const override;
    void collectContent(DrawList& list, const DrawState& state) override;
    bool covers(Point point) const override { return contentBounds().contains(point); }

private:
    struct Pixels;

    std::unique_ptr<Pixels> pixels_;
};

} // namespace platform::overlay
