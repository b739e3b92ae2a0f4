/*
 * Draws embedded SVG and PNG files, either as they are or stretched in nine pieces. Artwork read
 * from a file is kept in one map for the whole program, and shapes with the same file and extent
 * refer to the same entry. A sliced shape wraps that entry in artwork of its own, made for the
 * current scale of its parent and made anew when the scale changes.
 */
#include "platform/overlay/internal/Shape.h"

#include "platform/overlay/internal/Canvas.h"
#include "platform/overlay/internal/svg.h"
#include "platform/runtime/assets.h"

#include <map>

namespace platform::overlay {
namespace {

class FileArtwork : public Artwork {
public:
    FileArtwork(const std::string& file, const Rect& extent)
        : bytes_(assets::find(file).value()), pixelArt_(file.ends_with(".png")), extent_(extent) {}

    Rect extent() const override { return extent_; }

    /// Each thread that sets text would load the fonts for itself.
    Painting painting() const override {
        return bytes_.find("<text") == std::string_view::npos ? Painting::laterOnAnyThread : Painting::later;
    }

    void paint(cairo_t* context) const override {
        if (!pixelArt_) {
            paintSvg(context, bytes_, extent_);
            return;
        }
        const auto bitmap = display::Bitmap::decode(bytes_);
        transform(context,
                  {extent_.width / bitmap.width(), 0, 0, extent_.height / bitmap.height(), extent_.x, extent_.y});
        paintBitmap(context, bitmap, CAIRO_FILTER_NEAREST);
    }

private:
    // A view and no copy, so the embedded data has to outlive the artwork, which stays in the
    // static map until the program ends.
    std::string_view bytes_;
    bool pixelArt_;
    Rect extent_;
};

const Artwork& sharedArtwork(const std::string& file, const Rect& extent) {
    // Entries of a `std::map` do not move when others are added, so the references that shapes
    // hold stay valid.
    static std::map<std::pair<std::string, std::array<double, 4>>, FileArtwork> artworks;
    return artworks.try_emplace({file, {extent.x, extent.y, extent.width, extent.height}}, file, extent).first->second;
}

/// Artwork stretched in nine pieces, of which the corners keep their size.
class SlicedArtwork : public Artwork {
public:
    SlicedArtwork(const Artwork& source, double border, Point stretch)
        : source_(source), border_(border), extent_(Matrix{stretch.x, 0, 0, stretch.y}.apply(source.extent())) {}

    Rect extent() const override { return extent_; }

    void paint(cairo_t* context) const override {
        const Rect from = source_.extent();
        for (const Band& column : bands(from.x, from.right(), extent_.x, extent_.right()))
            for (const Band& row : bands(from.y, from.bottom(), extent_.y, extent_.bottom()))
                paintPiece(context, column, row);
    }

private:
    /// A third of one axis: the source from `start` goes to `to`, `length` long after scaling.
    struct Band {
        double start;
        double to;
        double length;
        double scale;
    };

    // With a border of 20, a source from 0 to 100 stretched to 200 gives edges of 20 at scale 1
    // and a middle of 160 at scale 160 / 60. If the target is just 30 long, the edges share it: 15
    // each at scale 0.75, and the middle gets length 0.
    std::array<Band, 3> bands(double start, double end, double toStart, double toEnd) const {
        const double edge = std::min(border_, (toEnd - toStart) / 2);
        const double middle = toEnd - toStart - 2 * edge;
        return {{{start, toStart, edge, edge / border_},
                 {start + border_, toStart + edge, middle, middle / (end - start - 2 * border_)},
                 {end - border_, toEnd - edge, edge, edge / border_}}};
    }

    void paintPiece(cairo_t* context, const Band& column, const Band& row) const {
        // An empty middle has scale 0, and Cairo cannot draw with a matrix that has no inverse.
        if (column.scale <= 0 || row.scale <= 0)
            return;
        cairo_save(context);
        // Smoothed edges would show as seams between the pieces.
        cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
        cairo_rectangle(context, column.to, row.to, column.length, row.length);
        cairo_clip(context);
        // The offset takes `start` to `to`: a right edge that starts at 80, goes to 180 and has
        // scale 1 moves by 100. The whole source is painted each time, and the clip leaves one
        // piece of it.
        transform(context, {column.scale, 0, 0, row.scale, column.to - column.start * column.scale,
                            row.to - row.start * row.scale});
        source_.paint(context);
        cairo_restore(context);
    }

    const Artwork& source_;
    double border_;
    Rect extent_;
};

} // namespace

Shape::Shape(const std::string& file, const Rect& bounds, const Rect& extent, double slice)
    : artwork_(sharedArtwork(file, extent)), bounds_(bounds), slice_(slice) {}

void Shape::collectContent(DrawList& list, const DrawState& state) {
    if (slice_ <= 0) {
        view_.collect(artwork_, list, state);
        return;
    }
    // Without the sign, since a mirrored parent is still mirrored by the matrix in `state`.
    const Point stretch{std::abs(parent()->scaleX), std::abs(parent()->scaleY)};
    if (!stretched_ || stretch != stretch_) {
        stretch_ = stretch;
        stretched_ = std::make_unique<SlicedArtwork>(artwork_, slice_, stretch);
        view_ = {};
    }
    // The artwork already has the stretched size, so the parent's stretch is taken out of the
    // matrix. Otherwise a parent at scale 2 would double the picture twice, corners included.
    view_.collect(*stretched_, list,
                  {state.matrix * Matrix{stretch.x, 0, 0, stretch.y}.inverted(), state.alpha, state.window});
}

} // namespace platform::overlay
