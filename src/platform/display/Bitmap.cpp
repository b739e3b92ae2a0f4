/*
 * Decodes, saves and combines pictures held as rows of ARGB pixels. SDL surfaces serve only as a
 * passing form between PNG data and `pixels_`. `copy` and `blend` both go through `forEachRow`,
 * which does the clipping once and leaves them to handle whole runs of pixels; `blend` then
 * applies `over` to each pair.
 */
#include "platform/display/Bitmap.h"

#include "platform/runtime/assets.h"
#include "platform/runtime/internal/graphics.h"

#include <SDL_image.h>
#include <algorithm>
#include <memory>
#include <stdexcept>

namespace platform::display {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int bytesPerPixel = sizeof(std::uint32_t);
constexpr std::uint32_t opaque = 255;

// Adding half the divisor rounds to the nearest: 128 at alpha 128 is 64.25 and gives 64.
std::uint32_t scaled(std::uint32_t channel, std::uint32_t alpha) {
    return (channel * alpha + opaque / 2) / opaque;
}

/// As `scaled`, but rounded the way Tiled rounds a tile's pixels, which is now and then one lower.
std::uint32_t premultiplied(std::uint32_t channel, std::uint32_t alpha) {
    // For channel 229 at alpha 152 this gives 136, where `scaled` gives 137.
    const std::uint32_t product = channel * alpha;
    return (product + (product >> 8) + 0x80) >> 8;
}

/// Rounds each term by itself, as Tiled does, so that a level looks the same in the game and in the editor.
std::uint32_t over(std::uint32_t top, std::uint32_t bottom) {
    const std::uint32_t topAlpha = top >> 24;
    if (topAlpha == 0)
        return bottom;
    // The bottom shows only through what the top leaves uncovered, so the two shares never add up
    // to more than 255.
    const std::uint32_t bottomShare = scaled(bottom >> 24, opaque - topAlpha);
    if (bottomShare == 0)
        return top;
    const std::uint32_t alpha = topAlpha + bottomShare;
    std::uint32_t result = alpha << 24;
    // Dividing by the joint alpha makes the result straight again. Half-transparent red 0x80ff0000
    // over opaque blue 0xff0000ff has shares 128 and 127 and gives 0xff80007f.
    for (const int shift : {16, 8, 0}) {
        const std::uint32_t sum =
            premultiplied(top >> shift & 0xff, topAlpha) + scaled(bottom >> shift & 0xff, bottomShare);
        result |= (sum * opaque + alpha / 2) / alpha << shift;
    }
    return result;
}

/// Calls `combine(from, to, count)` for each row of the part of `area` that lies inside both pictures.
template <class Combine>
void forEachRow(const Bitmap& source, const Rect& area, Bitmap& target, Point to, Combine combine) {
    const SDL_Rect from = runtime::internal::toPixels(area);
    const SDL_Rect at = runtime::internal::toPixels({to.x, to.y});
    // These limits count from the corner of `area`. If it starts at x -2 with width 5 and goes to
    // x 0, `left` is 2, so source columns 0 to 2 land in target columns 2 to 4, given room.
    const int left = std::max({0, -from.x, -at.x});
    const int top = std::max({0, -from.y, -at.y});
    const int right = std::min({from.w, source.width() - from.x, target.width() - at.x});
    const int bottom = std::min({from.h, source.height() - from.y, target.height() - at.y});
    for (int y = top; y < bottom && left < right; ++y)
        combine(source.data() + (from.y + y) * source.width() + from.x + left, &target.at(at.x + left, at.y + y),
                right - left);
}

} // namespace

Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {
    // The vector has already zeroed the pixels, so a fill of 0 needs no second pass.
    if (fill != 0)
        std::ranges::fill(pixels_, fill);
}

Bitmap Bitmap::decode(std::string_view png) {
    const Surface file(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1), SDL_FreeSurface);
    if (!file)
        throw std::runtime_error(std::string("cannot decode a picture: ") + IMG_GetError());
    const Surface surface(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!surface)
        throw std::bad_alloc();
    Bitmap bitmap(surface->w, surface->h);
    // SDL may pad a surface's rows, so they are copied by pitch into the bitmap's unpadded ones.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.data(), surface->w * bytesPerPixel);
    return bitmap;
}

Bitmap Bitmap::load(std::string_view assetPath) {
    return decode(assets::get(assetPath));
}

bool Bitmap::savePng(const std::string& path) const {
    // The surface borrows the pixels and is only read, which is why the cast does no harm; freeing
    // it leaves them alone.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(data()), width_, height_, 32,
                                                             width_ * bytesPerPixel, SDL_PIXELFORMAT_ARGB8888),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

void Bitmap::copy(const Bitmap& source, const Rect& area, Point to) {
    forEachRow(source, area, *this, to, [](auto* from, auto* into, int count) { std::copy_n(from, count, into); });
}

void Bitmap::blend(const Bitmap& source, const Rect& area, Point to) {
    forEachRow(source, area, *this, to,
               [](auto* from, auto* into, int count) { std::transform(from, from + count, into, into, over); });
}

Bitmap Bitmap::mirrored() const {
    Bitmap result = *this;
    for (auto row = result.pixels_.begin(); row != result.pixels_.end(); row += width_)
        std::reverse(row, row + width_);
    return result;
}

} // namespace platform::display
