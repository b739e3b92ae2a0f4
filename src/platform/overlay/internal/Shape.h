#pragma once

#include "platform/overlay/Node.h"
#include "platform/overlay/internal/Artwork.h"

namespace platform::overlay {

/// A piece of a clip class's fixed art. All shapes made from one compiled file share its pixels.
class Shape : public Node {
public:
    /// `file` is an embedded SVG or PNG, which fills `extent`. When `slice` is above 0, a border that wide
    /// keeps its size while the clip that holds the shape is stretched.
    Shape(const std::string& file, const Rect& bounds, const Rect& extent, double slice);

protected:
    Rect contentBounds() const override { return bounds_; }
    void collectContent(DrawList& list, const DrawState& state) override;
    bool covers(Point point) const override { return artwork_.covers(point); }

private:
    const Artwork& artwork_;
    Rect bounds_;
    double slice_;
    Point stretch_;
    std::unique_ptr<Artwork> stretched_;
    ArtworkView view_;
};

} // namespace platform::overlay
