#include "platform/display/RenderTexture.h"

#include "platform/display/Image.h"
#include "platform/display/internal/Sheet.h"

namespace platform::display {

void RenderTexture::draw(const Image& image) {
    const Texture& stamp = image.texture();
    if (!*this || !stamp)
        return;
    if (image.scaleX < 0) {
        Bitmap trimmed(static_cast<int>(stamp.width()), static_cast<int>(stamp.height()));
        trimmed.copy(stamp.sheet().pixels(), stamp.region(), {});
        Image flipped(Texture(trimmed.mirrored()));
        flipped.moveTo({image.x - stamp.offset().x - stamp.width(), image.y + stamp.offset().y});
        draw(flipped);
        return;
    }
    const Point corner{std::round(image.x + stamp.offset().x), std::round(image.y + stamp.offset().y)};
    sheet()
        .edit({corner.x, corner.y, stamp.width(), stamp.height()})
        .blend(stamp.sheet().pixels(), stamp.region(), corner);
}

} // namespace platform::display
