/*
 * Draws and measures SVG text through librsvg, parsing it afresh on each call and freeing the
 * handle when that call ends.
 */
#include "platform/overlay/internal/svg.h"

#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

namespace platform::overlay {
namespace {

using SvgDocument = std::unique_ptr<RsvgHandle, void (*)(gpointer)>;

SvgDocument parseSvg(std::string_view svg) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        // The message belongs to the error, so it is copied before the error is freed.
        const std::string reason = error->message;
        g_error_free(error);
        throw std::runtime_error(reason);
    }
    return {handle, g_object_unref};
}

} // namespace

void paintSvg(cairo_t* context, std::string_view svg, const Rect& box) {
    const RsvgRectangle viewport{0, 0, box.width, box.height};
    // The shift stays on the context afterwards, so a caller that goes on drawing must save and
    // restore it.
    cairo_translate(context, box.x, box.y);
    rsvg_handle_render_document(parseSvg(svg).get(), context, &viewport, nullptr);
}

Rect measureSvg(std::string_view svg) {
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    // A null id measures the whole document.
    rsvg_handle_get_geometry_for_layer(parseSvg(svg).get(), nullptr, &viewport, &ink, nullptr, nullptr);
    return {ink.x, ink.y, ink.width, ink.height};
}

} // namespace platform::overlay
