/*
 * Lets Cairo draw straight into the memory of a bitmap, and converts between Cairo's premultiplied
 * alpha and the plain alpha that bitmaps hold. A Canvas is drawn on through context() and then
 * ended by finish(), which moves the bitmap out and so comes last. paintBitmap() converts the
 * other way, on a copy.
 */
#include "platform/overlay/internal/Canvas.h"

#include <span>

namespace platform::overlay {
namespace {

std::span<std::uint32_t> pixelsOf(display::Bitmap& bitmap) {
    return {bitmap.data(), static_cast<std::size_t>(bitmap.width()) * bitmap.height()};
}

// The surface borrows the pixels, so the bitmap must outlive it. Rows are packed at four bytes a
// pixel.
cairo_surface_t* surfaceOver(display::Bitmap& bitmap) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.data()), CAIRO_FORMAT_ARGB32,
                                               bitmap.width(), bitmap.height(), bitmap.width() * 4);
}

/// Multiplies the colour of every translucent pixel by its alpha, or divides it.
void convertAlpha(display::Bitmap& bitmap, bool premultiply) {
    for (std::uint32_t& pixel : pixelsOf(bitmap)) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 255)
            continue;
        // Has no colour to keep, and would divide by zero below.
        if (alpha == 0) {
            pixel = 0;
            continue;
        }
        // Factors are in 65536ths, and 0x8000 rounds to the nearest. At alpha 128, a channel of
        // 200 becomes 100, and dividing gives 199 back. Division needs channels no greater than
        // alpha, or the result would spill into the next channel.
        const std::uint32_t factor = premultiply ? alpha * 257 : (255 << 16) / alpha;
        const auto channel = [&](int shift) { return ((pixel >> shift & 255) * factor + 0x8000) >> 16 << shift; };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
}

} // namespace

Canvas::Canvas(display::Bitmap blank) : pixels_(std::move(blank)) {
    cairo_surface_t* surface = surfaceOver(pixels_);
    context_ = cairo_create(surface);
    // The context holds its own reference, so the surface lives until cairo_destroy().
    cairo_surface_destroy(surface);
}

Canvas::~Canvas() {
    cairo_destroy(context_);
}

display::Bitmap Canvas::finish() {
    // Writes out pending drawing, which must be in the pixels before they are converted.
    cairo_surface_finish(cairo_get_target(context_));
    convertAlpha(pixels_, false);
    return std::move(pixels_);
}

void transform(cairo_t* context, const Matrix& matrix) {
    const cairo_matrix_t converted{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_transform(context, &converted);
}

void setColour(cairo_t* context, Rgb colour, double alpha) {
    cairo_set_source_rgba(context, (colour >> 16 & 255) / 255.0, (colour >> 8 & 255) / 255.0, (colour & 255) / 255.0,
                          alpha);
}

void paintBitmap(cairo_t* context, const display::Bitmap& bitmap, cairo_filter_t filter, double alpha) {
    display::Bitmap premultiplied = bitmap;
    convertAlpha(premultiplied, true);
    cairo_surface_t* surface = surfaceOver(premultiplied);
    cairo_save(context);
    cairo_set_source_surface(context, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context), filter);
    cairo_paint_with_alpha(context, alpha);
    // Drops the context's hold on the surface while the copied pixels that it reads still exist.
    cairo_restore(context);
    cairo_surface_destroy(surface);
}

} // namespace platform::overlay
