/*
 * Builds textures over a shared sheet and copies them back into bitmaps of the untrimmed size.
 */
#include "platform/display/Texture.h"

#include "platform/display/internal/Sheet.h"

namespace platform::display {

// The size is read before the bitmap moves into the sheet. `fullSize_` may use width() because
// `trimmedBounds_` is declared, and so set, before it.
Texture::Texture(Bitmap bitmap) : trimmedBounds_(bitmap.rect()), fullSize_{width(), height()} {
    sheet_ = std::make_shared<internal::Sheet>(std::move(bitmap));
}

Texture::Texture(std::shared_ptr<internal::Sheet> sheet, Point offset, Point fullSize)
    : sheet_(std::move(sheet)), trimmedBounds_{offset.x, offset.y, sheet_->pixels().rect().width,
                                               sheet_->pixels().rect().height},
      fullSize_(fullSize) {}

Bitmap Texture::toBitmap() const {
    Bitmap bitmap(static_cast<int>(fullWidth()), static_cast<int>(fullHeight()));
    if (sheet_)
        bitmap.copy(sheet_->pixels(), sheet_->pixels().rect(), offset());
    return bitmap;
}

} // namespace platform::display
