#pragma once

#include "platform/runtime/internal/graphics.h"

#include <optional>

namespace platform::display::internal {

/// The picture that textures share.
class Sheet {
public:
    explicit Sheet(Bitmap pixels) : upright_(std::move(pixels)) {}

    const Bitmap& pixels() const { return upright_.pixels(); }
    Bitmap& edit(const Rect& area) {
        mirrored_.reset();
        return upright_.edit(area);
    }

    SDL_Texture* upright() { return upright_.get(); }
    /// The software renderer flips a sprite many times slower than it copies one, and half of all units face east.
    SDL_Texture* mirrored() {
        if (!mirrored_)
            mirrored_.emplace(pixels().mirrored());
        return mirrored_->get();
    }

private:
    runtime::internal::GpuTexture upright_;
    std::optional<runtime::internal::GpuTexture> mirrored_;
};

} // namespace platform::display::internal
