#pragma once

#include "platform/display/Texture.h"

namespace platform::display {

class Image;

/// A texture that can be drawn into for good. Every image that shows it sees the change.
class RenderTexture : public Texture {
public:
    RenderTexture() = default;
    explicit RenderTexture(Bitmap start) : Texture(std::move(start)) {}

    /// Stamps the image's picture, unscaled, with its top left corner at the image's position. A mirrored
    /// image is stamped mirrored, to the left of that position, as it shows.
    void draw(const Image& image);
};

} // namespace platform::display
