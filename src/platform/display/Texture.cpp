#include "platform/display/Texture.h"

#include "platform/display/internal/Sheet.h"

namespace platform::display {

Texture::Texture(Bitmap bitmap) : region_(bitmap.rect()), fullWidth_(bitmap.width()), fullHeight_(bitmap.height()) {
    sheet_ = std::make_shared<internal::Sheet>(std::move(bitmap));
}

Texture::Texture(const Texture& whole, const Rect& region, Point offset, double fullWidth, double fullHeight)
    : sheet_(whole.sheet_), region_(region), offset_(offset), fullWidth_(fullWidth), fullHeight_(fullHeight) {}

Bitmap Texture::toBitmap() const {
    Bitmap bitmap(static_cast<int>(fullWidth_), static_cast<int>(fullHeight_));
    if (sheet_)
        bitmap.copy(sheet_->pixels(), region_, offset_);
    return bitmap;
}

} // namespace platform::display
