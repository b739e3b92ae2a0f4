/*
 * Keeps shapes as a list of fills, each with the segments of its outlines, and replays them
 * through cairo to measure, paint or test a point. Every change goes through edit, which switches
 * to a new Drawing once the current one has been painted. Measuring and hit tests share one small
 * context, while painting uses the context it is given.
 */
#include "platform/overlay/Graphics.h"

#include "platform/overlay/internal/Artwork.h"
#include "platform/overlay/internal/Canvas.h"

namespace platform::overlay {
namespace {

/// A line is a curve whose control point is its end.
struct Segment {
    // When set, trace moves to `to` without drawing and ignores `control`.
    bool startsOutline;
    Point control;
    Point to;
};

struct Fill {
    Rgb colour;
    double opacity;
    std::vector<Segment> segments;
};

void trace(cairo_t* context, const Fill& fill) {
    cairo_new_path(context);
    // An outline that begins without a moveTo starts at the origin.
    cairo_move_to(context, 0, 0);
    Point from;
    // Cairo has just cubic curves, so the control point of a quadratic one is split in two, each
    // two thirds of the way from an end to it. Along one axis, from 0 to 0 with control 3, both
    // become 2.
    for (const auto& [startsOutline, control, to] : fill.segments) {
        if (startsOutline)
            cairo_move_to(context, to.x, to.y);
        else if (control == to)
            cairo_line_to(context, to.x, to.y);
        else
            cairo_curve_to(context, (from.x + 2 * control.x) / 3, (from.y + 2 * control.y) / 3,
                           (to.x + 2 * control.x) / 3, (to.y + 2 * control.y) / 3, to.x, to.y);
        from = to;
    }
}

cairo_t* measuringContext() {
    // Made on first use and then shared. One pixel is enough, because path extents and fill tests
    // don't depend on the surface's size. Each user must call trace first, which replaces the path
    // left by the last one.
    static const Canvas canvas(1, 1);
    return canvas.context();
}

} // namespace

class Graphics::Drawing : public Artwork {
public:
    std::vector<Fill> fills;
    /// Once there are pixels of it, a change needs a new drawing.
    mutable bool painted = false;

    void add(const Segment& segment) {
        // Segments that come before the first beginFill have no shape to join and are dropped.
        if (!fills.empty())
            fills.back().segments.push_back(segment);
    }

    Rect extent() const override {
        Rect box;
        for (const Fill& fill : fills) {
            Point first;
            Point last;
            trace(measuringContext(), fill);
            cairo_path_extents(measuringContext(), &first.x, &first.y, &last.x, &last.y);
            box = box.united({first.x, first.y, last.x - first.x, last.y - first.y});
        }
        return box;
    }

    void paint(cairo_t* context) const override {
        painted = true;
        for (const Fill& fill : fills) {
            trace(context, fill);
            setColour(context, fill.colour, fill.opacity);
            cairo_fill(context);
        }
    }
};

Graphics::Graphics() : drawing_(std::make_shared<Drawing>()), view_(std::make_unique<ArtworkView>()) {}
Graphics::~Graphics() = default;

Graphics::Drawing& Graphics::edit() {
    if (drawing_->painted) {
        // The shapes move to the new drawing, which starts unpainted, so a run of changes between
        // two paintings makes one new object at most.
        auto fills = std::move(drawing_->fills);
        drawing_ = std::make_shared<Drawing>();
        drawing_->fills = std::move(fills);
    }
    return *drawing_;
}

void Graphics::clear() {
    edit().fills.clear();
}

void Graphics::beginFill(Rgb colour, double opacity) {
    edit().fills.push_back({colour, opacity});
}

void Graphics::moveTo(double toX, double toY) {
    edit().add({true, {toX, toY}, {toX, toY}});
}

void Graphics::lineTo(double toX, double toY) {
    // A control point equal to the end is what trace recognises as a straight line.
    curveTo(toX, toY, toX, toY);
}

void Graphics::curveTo(double controlX, double controlY, double toX, double toY) {
    edit().add({false, {controlX, controlY}, {toX, toY}});
}

void Graphics::drawRect(const Rect& rect, double cornerRadius) {
    // Goes clockwise from the end of the top left corner. A 100 by 20 box at the origin with
    // radius 4 starts at (4, 0), runs to (96, 0) and curves round (100, 0) to (100, 4). With
    // radius 0 the corner curves shrink to points.
    moveTo(rect.x + cornerRadius, rect.y);
    lineTo(rect.right() - cornerRadius, rect.y);
    curveTo(rect.right(), rect.y, rect.right(), rect.y + cornerRadius);
    lineTo(rect.right(), rect.bottom() - cornerRadius);
    curveTo(rect.right(), rect.bottom(), rect.right() - cornerRadius, rect.bottom());
    lineTo(rect.x + cornerRadius, rect.bottom());
    curveTo(rect.x, rect.bottom(), rect.x, rect.bottom() - cornerRadius);
    lineTo(rect.x, rect.y + cornerRadius);
    curveTo(rect.x, rect.y, rect.x + cornerRadius, rect.y);
}

Rect Graphics::contentBounds() const {
    return drawing_->extent();
}

void Graphics::collectContent(DrawList& list, const DrawState& state) {
    view_->collect(*drawing_, list, state);
}

bool Graphics::covers(Point point) const {
    // Opacity plays no part, and cairo closes open outlines for this test as it does when filling.
    return std::ranges::any_of(drawing_->fills, [&](const Fill& fill) {
        trace(measuringContext(), fill);
        return cairo_in_fill(measuringContext(), point.x, point.y) != 0;
    });
}

} // namespace platform::overlay
