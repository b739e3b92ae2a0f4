#pragma once

#include "platform/display/Node.h"
#include "platform/display/Texture.h"

namespace platform::display {

/// Shows a texture, nearest pixel, at the texture's size before trimming.
class Image : public Node {
public:
    explicit Image(Texture texture = {}) : texture_(std::move(texture)) {}

    virtual const Texture& texture() const { return texture_; }
    void setTexture(Texture texture) { texture_ = std::move(texture); }

    /// When false the picture replaces what lies behind it, which is much quicker.
    bool blending = true;

protected:
    Rect contentBounds() const override { return {0, 0, texture().fullWidth(), texture().fullHeight()}; }
    void paint(internal::Painter& painter) const override;

private:
    Texture texture_;
};

} // namespace platform::display
