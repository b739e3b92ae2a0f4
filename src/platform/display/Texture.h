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
    /// A picture that stands at `offset` in a frame that was trimmed around it.
    Texture(std::shared_ptr<internal::Sheet> sheet, Point offset, Point fullSize);

    explicit operator bool() const { return sheet_ != nullptr; }

    /// The size of the trimmed picture.
    double width() const { return trimmedBounds_.width; }
    double height() const { return trimmedBounds_.height; }
    /// The size before trimming, which is the size of an image that shows the texture.
    double fullWidth() const { return fullSize_.x; }
    double fullHeight() const { return fullSize_.y; }
    Point offset() const { return {trimmedBounds_.x, trimmedBounds_.y}; }
    /// Where the trimmed picture stands in the full frame.
    Rect trimmedBounds() const { return trimmedBounds_; }

    /// A copy of the pixels, at the size before trimming.
    Bitmap toBitmap() const;
    internal::Sheet& sheet() const { return *sheet_; }

    bool operator==(const Texture&) const = default;

private:
    std::shared_ptr<internal::Sheet> sheet_;
    Rect trimmedBounds_;
    Point fullSize_;
};

using Frames = std::vector<Texture>;

} // namespace platform::display
