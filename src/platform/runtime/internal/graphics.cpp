/*
 * Keeps the one renderer that everything draws with, and the textures uploaded to it. Each
 * teardown raises `currentGeneration`, by which a `GpuTexture` sees that its handle went with the
 * old renderer, and `get()` then uploads its pixels again. `present()` counts frames, and
 * `releaseIdleTextures()` measures against that count which small uploads have gone undrawn for
 * too long.
 */
#include "platform/runtime/internal/graphics.h"

#include "platform/runtime/runtime.h"

#include <SDL.h>
#include <cmath>
#include <stdexcept>
#include <unordered_set>

namespace platform::runtime::internal {
namespace {

constexpr int bytesPerPixel = sizeof(std::uint32_t);

SDL_Renderer* current = nullptr;
SDL_Surface* memoryScreen = nullptr;
/// A renderer takes its textures with it when it goes; this count tells a texture whether that has happened.
int currentGeneration = 1;
/// Frames presented so far, which is the clock by which a texture is idle.
long presentedFrames = 0;
/// About ten seconds of frames at the normal rate.
constexpr long framesBeforeIdle = 300;
/// Sprites are given back when idle. Larger pictures are few and come and go with their screens, and giving them back
/// and taking them again would only scatter the heap.
constexpr double largestIdlePixels = 128 * 128;

/// The textures that hold an upload of the current renderer's.
std::unordered_set<GpuTexture*>& uploaded() {
    static std::unordered_set<GpuTexture*> textures;
    return textures;
}

SDL_Renderer* createInMemory() {
    const Size size = screenSize();
    // The software renderer draws into this surface without owning it, so `destroyRenderer` frees
    // it, after the renderer.
    memoryScreen = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888);
    return SDL_CreateSoftwareRenderer(memoryScreen);
}

} // namespace

SDL_Renderer* renderer() {
    if (!current)
        createRenderer(nullptr);
    return current;
}

void createRenderer(SDL_Window* window) {
    // The old renderer goes first, so if making the new one fails there is none, and `current`
    // stays null.
    destroyRenderer();
    current = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE) : createInMemory();
    if (!current)
        throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    // SDL then scales the fixed screen size to whatever size the window has. The picture in memory
    // has exactly that size already.
    if (window)
        SDL_RenderSetLogicalSize(current, screenSize().width, screenSize().height);
}

void destroyRenderer() {
    if (current)
        SDL_DestroyRenderer(std::exchange(current, nullptr));
    SDL_FreeSurface(std::exchange(memoryScreen, nullptr));
    // Destroying a renderer frees its textures, so handles of an older generation must be neither
    // used nor destroyed again.
    ++currentGeneration;
    uploaded().clear();
}

void clear() {
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer());
}

void present() {
    SDL_RenderPresent(renderer());
    ++presentedFrames;
}

void releaseIdleTextures() {
    std::erase_if(uploaded(), [](GpuTexture* texture) {
        const Rect area = texture->pixels_.rect();
        // Empty pixels mean that `dropPixels` left the only copy with the renderer, so that
        // texture must stay. By size, 128 by 128 qualifies and 129 by 128 does not; a texture last
        // drawn at frame 100 goes from frame 401 on.
        const bool idle = presentedFrames - texture->lastDrawn_ > framesBeforeIdle && !area.empty() &&
                          area.width * area.height <= largestIdlePixels;
        if (idle)
            texture->release();
        // `erase_if` takes the entry out of the set; doing so in `release` would disturb the walk
        // over it.
        return idle;
    });
}

display::Bitmap renderOffScreen(int width, int height, const std::function<void()>& draw) {
    SDL_Texture* target =
        SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, width, height);
    display::Bitmap pixels(width, height);
    if (!target)
        return pixels;
    SDL_SetRenderTarget(renderer(), target);
    clear();
    draw();
    // Has to read before the target is reset, since SDL reads from the current target.
    SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * bytesPerPixel);
    SDL_SetRenderTarget(renderer(), nullptr);
    SDL_DestroyTexture(target);
    return pixels;
}

GpuTexture::GpuTexture(display::Bitmap pixels, Filter filter) : pixels_(std::move(pixels)), filter_(filter) {}

GpuTexture::~GpuTexture() {
    // A handle from an earlier renderer was freed with it, and its entry in the set was cleared.
    if (isUploaded()) {
        SDL_DestroyTexture(texture_);
        uploaded().erase(this);
    }
}

void GpuTexture::release() {
    SDL_DestroyTexture(std::exchange(texture_, nullptr));
}

bool GpuTexture::isUploaded() const {
    return texture_ && generation_ == currentGeneration;
}

SDL_Texture* GpuTexture::get() {
    if (!isUploaded()) {
        texture_ = SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pixels_.width(),
                                     pixels_.height());
        if (!texture_)
            return nullptr;
        generation_ = currentGeneration;
        // A new texture has no contents yet, so the whole picture counts as changed.
        changed_ = pixels_.rect();
        uploaded().insert(this);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, filter_ == Filter::smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    lastDrawn_ = presentedFrames;
    if (!changed_.empty()) {
        const SDL_Rect whole{0, 0, pixels_.width(), pixels_.height()};
        const SDL_Rect changed = toPixels(std::exchange(changed_, {}));
        // Clips the change to the picture: an edit at x 60, 10 wide, in a picture 64 wide uploads
        // 4 columns. The source starts at the area's corner, but the pitch is still a full row of
        // the picture.
        if (SDL_Rect area; SDL_IntersectRect(&whole, &changed, &area))
            SDL_UpdateTexture(texture_, &area, &pixels_.at(area.x, area.y), pixels_.width() * bytesPerPixel);
    }
    return texture_;
}

display::Bitmap& GpuTexture::edit(const Rect& area) {
    // Edits between two draws merge into one rectangle that covers them all, which the next
    // `get()` uploads at once.
    changed_ = changed_.united(area);
    return pixels_;
}

SDL_Rect toPixels(const Rect& rect) {
    const auto nearest = [](double value) {
        constexpr double farOffScreen = 1 << 24;
        // The clamp keeps the cast within `int`, and `fmax` turns a NaN into the lower bound.
        // Halves round upwards on both sides of zero: 2.5 gives 3 and -0.5 gives 0.
        return static_cast<int>(std::floor(std::fmin(std::fmax(value, -farOffScreen), farOffScreen) + 0.5));
    };
    return {nearest(rect.x), nearest(rect.y), nearest(rect.width), nearest(rect.height)};
}

} // namespace platform::runtime::internal
