#pragma once

#include "platform/display/Bitmap.h"

#include <memory>
#include <vector>

namespace platform::display {

namespace internal {
class Sheet;
}

/// A picture that can be shown: a whole bitmap or a frame of an atlas. It is a cheap value that shares
/// its pixels and keeps them alive, also through the loss of the renderer. The default one is empty.
class Texture {
public:
    Texture() = default;
    explicit Texture(Bitmap bitmap);
    /// The `region` of another texture's picture, standing at `offset` in a frame that was trimmed around it.
    Texture(const Texture& whole, const Rect& region, Point offset, double fullWidth, double fullHeight);

    explicit operator bool() const { return sheet_ != nullptr; }

    /// The size of the trimmed picture.
    double width() const { return region_.width; }
    double height() const { return region_.height; }
    /// The size before trimming, which is the size of an image that shows the texture.
    double fullWidth() const { return fullWidth_; }
    double fullHeight() const { return fullHeight_; }
    Point offset() const { return offset_; }
    /// Where the trimmed picture stands in the full frame.
    Rect trimmedBounds() const { return {offset_.x, offset_.y, width(), height()}; }
    /// Where it lies in the shared picture.
    const Rect& region() const { return region_; }

    /// A copy of the pixels, at the size before trimming.
    Bitmap toBitmap() const;
    internal::Sheet& sheet() const { return *sheet_; }

    bool operator==(const Texture&) const = default;

private:
    std::shared_ptr<internal::Sheet> sheet_;
    Rect region_;
    Point offset_;
    double fullWidth_ = 0;
    double fullHeight_ = 0;
};

using Frames = std::vector<Texture>;

} // namespace platform::display
