#pragma once

#include "platform/overlay/Node.h"

namespace platform::overlay {

class ArtworkView;

/// Filled shapes drawn by code: `beginFill`, then rectangles or an outline of lines and curves.
class Graphics : public Node {
public:
    Graphics();
    ~Graphics() override;
    static std::shared_ptr<Graphics> create() { return std::make_shared<Graphics>(); }

    void clear();
    /// Starts a new shape above the earlier ones. Even a fully clear one takes presses.
    void beginFill(Rgb colour, double opacity = 1);
    void moveTo(double toX, double toY);
    void lineTo(double toX, double toY);
    /// A quadratic curve.
    void curveTo(double controlX, double controlY, double toX, double toY);
    void drawRect(const Rect& rect, double cornerRadius = 0);
    using Placement::moveTo;

protected:
    Rect contentBounds() const override;
    void collectContent(DrawList& list, const DrawState& state) override;
    bool covers(Point point) const override;

private:
    class Drawing;

    Drawing& edit();

    std::shared_ptr<Drawing> drawing_;
    std::unique_ptr<ArtworkView> view_;
};

} // namespace platform::overlay
