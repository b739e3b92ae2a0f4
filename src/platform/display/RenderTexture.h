#pragma once

#include "platform/display/Texture.h"

namespace platform::display {

class Image;

/// A texture that can be drawn into for good. Every image that shows it sees the change.
class RenderTexture : public Texture {
public:
    RenderTexture() = default;
    explicit RenderTexture(Bitmap start) : Texture(std::move(start)) {}

    /// Stamps the image as it would show as a child of the texture: moved, scaled and mirrored, but never turned. A
    /// mirrored image is stamped mirrored, to the left of that position, as it shows.
    void draw(const Image& image);
};

} // namespace platform::display
