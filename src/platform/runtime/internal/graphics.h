#pragma once

#include "platform/display/Bitmap.h"

#include <functional>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace platform::runtime::internal {

/// What both trees draw with, in screen pixels. Without a window it is a software renderer over a
/// picture in memory, made on first use.
SDL_Renderer* renderer();

/// Replaces the renderer by one for `window`, or by one in memory if that is null. Throws if it cannot.
void createRenderer(SDL_Window* window);
void destroyRenderer();

/// Fills the renderer's target with black.
void clear();
void present();
/// What `draw` puts on a black picture of that size. The screen is left as it is.
display::Bitmap renderOffScreen(int width, int height, const std::function<void()>& draw);

/// Gives back the renderer's copies of the sprites that no frame has drawn for a while and that can be uploaded again,
/// so that the frames of a long battle's rare moments do not stay uploaded for the rest of the level.
void releaseIdleTextures();

/// Rounds the corner and the size apart, so that a moving picture keeps its size.
SDL_Rect toPixels(const Rect& rect);

enum class Filter { nearest, smooth };

/// A picture as the renderer holds it. It keeps its pixels and uploads them when it is first drawn, and
/// again after the renderer was replaced, so it may be made before any renderer and may outlive the last.
class GpuTexture {
public:
    explicit GpuTexture(display::Bitmap pixels, Filter filter = Filter::nearest);
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    /// Set up for alpha blending. Null if the picture is empty or too large for the renderer.
    SDL_Texture* get();

    const display::Bitmap& pixels() const { return pixels_; }
    /// The pixels, for changing those inside `area`.
    display::Bitmap& edit(const Rect& area);

    bool isUploaded() const;
    /// Leaves the only copy with the renderer, so that the picture is lost if that is replaced.
    void dropPixels() { pixels_ = {}; }

private:
    friend void releaseIdleTextures();

    void release();

    display::Bitmap pixels_;
    Filter filter_;
    SDL_Texture* texture_ = nullptr;
    int generation_ = 0;
    long lastDrawn_ = 0;
    Rect changed_;
};

} // namespace platform::runtime::internal
