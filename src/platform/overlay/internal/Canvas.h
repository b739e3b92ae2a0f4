#pragma once

#include "platform/display/Bitmap.h"
#include "platform/overlay/Filters.h"

#include <cairo.h>

namespace platform::overlay {

/// A clear picture in memory to draw on with Cairo.
class Canvas {
public:
    explicit Canvas(display::Bitmap blank);
    Canvas(int width, int height) : Canvas(display::Bitmap(width, height)) {}
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    cairo_t* context() const { return context_; }
    /// Ends the drawing. Cairo's alpha is premultiplied and the renderer's is not, so the pixels are converted.
    display::Bitmap finish();

private:
    display::Bitmap pixels_;
    cairo_t* context_;
};

void transform(cairo_t* context, const Matrix& matrix);
void setColour(cairo_t* context, Rgb colour, double alpha = 1);
void paintBitmap(cairo_t* context, const display::Bitmap& bitmap, cairo_filter_t filter, double alpha = 1);

} // namespace platform::overlay
