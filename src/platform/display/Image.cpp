/*
 * Draws whatever the virtual `texture()` returns, so an override changes the picture shown.
 */
#include "platform/display/Image.h"

#include "platform/display/internal/Painter.h"

namespace platform::display {

void Image::paint(internal::Painter& painter) const {
    if (const Texture& shown = texture())
        painter.draw(shown, blending);
}

} // namespace platform::display
