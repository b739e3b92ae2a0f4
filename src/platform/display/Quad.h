#pragma once

#include "platform/display/Node.h"

#include <cstdint>

namespace platform::display {

/// A rectangle of one colour, 0xRRGGBB.
class Quad : public Node {
public:
    Quad(double width, double height, std::uint32_t color) : color(color), size_{0, 0, width, height} {}

    /// These resize the rectangle rather than scale it, so one that has shrunk to nothing can grow again.
    void setWidth(double width) override { size_.width = width; }
    void setHeight(double height) override { size_.height = height; }

    std::uint32_t color;

protected:
    Rect contentBounds() const override { return size_; }
    void paint(internal::Painter& painter) const override;

private:
    Rect size_;
};

} // namespace platform::display
