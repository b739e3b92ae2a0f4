/*
 * Shows a bitmap through an ArtworkView, with the bitmap's rectangle as its bounds.
 */
#include "platform/overlay/Picture.h"

#include "platform/overlay/internal/Artwork.h"
#include "platform/overlay/internal/Canvas.h"

namespace platform::overlay {

// Lives as long as the node, and keeps the bitmap beside the view that draws it. paintBitmap is
// asked for cairo's good filter.
struct Picture::Pixels : Artwork {
    display::Bitmap bitmap;
    ArtworkView view;

    Rect extent() const override { return bitmap.rect(); }
    void paint(cairo_t* context) const override { paintBitmap(context, bitmap, CAIRO_FILTER_GOOD); }
};

Picture::Picture(display::Bitmap bitmap) : pixels_(std::make_unique<Pixels>()) {
    pixels_->bitmap = std::move(bitmap);
}

Picture::~Picture() = default;

Rect Picture::contentBounds() const {
    return pixels_->extent();
}

void Picture::collectContent(DrawList& list, const DrawState& state) {
    pixels_->view.collect(*pixels_, list, state);
}

} // namespace platform::overlay
