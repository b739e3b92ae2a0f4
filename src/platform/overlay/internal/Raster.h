#pragma once

#include "platform/runtime/internal/graphics.h"

#include <optional>
#include <vector>

namespace platform::overlay {

/// A picture, and where it lies from the origin of what it shows.
class Raster {
public:
    /// Pixels that are yet to be made.
    struct Recipe {
        /// Takes a clear picture of the right size and gives it back painted.
        std::function<display::Bitmap(display::Bitmap)> paint;
        bool onAnyThread = false;
    };

    Raster(display::Bitmap pixels, Point topLeft);
    /// It has to be painted before it is used.
    Raster(Recipe recipe, const Rect& box) : box(box), recipe_(std::move(recipe)) {}

    /// Paints those that have a recipe, on several threads: a new screen brings a hundred at once.
    static void paintAll(std::vector<Raster*> rasters);
    void paint();

    /// Null if the renderer cannot take it. Unless `keepsPixels` is set, the renderer then has the only copy.
    SDL_Texture* upload();
    bool hasPixels() const { return recipe_.paint || pixels().rect().width == box.width; }
    /// False once the renderer that had the only copy has been replaced.
    bool canBeDrawn() const { return hasPixels() || texture_->isUploaded(); }
    const display::Bitmap& pixels() const { return texture_->pixels(); }
    /// A part of `box` that nothing shows through. It is empty until the picture is painted.
    const Rect& opaqueArea() const { return opaqueArea_; }

    const Rect box;
    bool keepsPixels = true;

private:
    display::Bitmap blank() const;
    void paintOn(display::Bitmap blank);
    void setPixels(display::Bitmap pixels);

    Recipe recipe_;
    std::optional<runtime::internal::GpuTexture> texture_;
    Rect opaqueArea_;
};

} // namespace platform::overlay
