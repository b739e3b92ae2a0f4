/*
 * Stamps an image into the texture's shared pixels. The image's matrix gives the box to cover, the
 * trimmed picture is resampled to the rounded size of that box, and the result is blended into the
 * sheet, where every texture that shares it finds the change.
 */
#include "platform/display/RenderTexture.h"

#include "platform/display/Image.h"
#include "platform/display/internal/Sheet.h"

namespace platform::display {

namespace {

/// The trimmed picture at another size, nearest pixel.
Bitmap resample(const Texture& texture, int width, int height, bool mirrorX, bool mirrorY) {
    // Samples at pixel centres. From 4 texels to 2 pixels, pixel 0 reads texel 0.5 * 4 / 2 = 1 and
    // pixel 1 reads 1.5 * 4 / 2 = 3; mirrored, the two swap.
    const auto texel = [](int pixel, int pixels, double length, bool mirror) {
        return static_cast<int>(((mirror ? pixels - 1 - pixel : pixel) + 0.5) * length / pixels);
    };
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            result.at(x, y) = texture.sheet().pixels().at(texel(x, width, texture.width(), mirrorX),
                                                          texel(y, height, texture.height(), mirrorY));
    return result;
}

} // namespace

void RenderTexture::draw(const Image& image) {
    const Texture& texture = image.texture();
    if (!*this || !texture)
        return;
    const Rect box = image.matrix().apply(texture.trimmedBounds());
    if (!box.intersects(trimmedBounds()))
        return;
    // Halves go up on both sides of zero: -1.5 becomes -1, where std::round would give -2.
    const auto whole = [](double value) { return std::floor(value + 0.5); };
    const Rect area{whole(box.x), whole(box.y), whole(box.width), whole(box.height)};
    const Bitmap stamp = resample(texture, static_cast<int>(area.width), static_cast<int>(area.height),
                                  image.scaleX < 0, image.scaleY < 0);
    sheet().edit(area).blend(stamp, stamp.rect(), {area.x, area.y});
}

} // namespace platform::display
