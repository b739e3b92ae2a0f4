#pragma once

#include "platform/geometry.h"

#include <cairo.h>

#include <string_view>

namespace platform::overlay {

/// Paints an SVG document into `box`.
void paintSvg(cairo_t* context, std::string_view svg, const Rect& box);
/// The box around the fills and strokes of an SVG document without a view box. Throws if it cannot be read.
Rect measureSvg(std::string_view svg);

} // namespace platform::overlay
