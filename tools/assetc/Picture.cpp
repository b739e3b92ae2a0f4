/*
 * Holds RGBA pixels in a row-major array and composes, transforms and encodes them. Drawing goes
 * pixel by pixel through `blend` and then `set`, which drops coordinates outside the picture.
 * Cropping, mirroring and enlarging leave the source untouched and build a new picture by asking,
 * for each target pixel, which source pixel it shows.
 */
#include "assetc/Picture.h"

#include "assetc/parsing.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace assetc {
namespace {

template <class PixelAt>
Picture generate(int width, int height, PixelAt pixelAt) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.set(x, y, pixelAt(x, y));
    return picture;
}

} // namespace

Colour Colour::fromArgb(std::uint32_t argb) {
    // The cast keeps the low eight bits after the shift, so 0xFF102030 becomes r 0x10, g 0x20, b
    // 0x30 and a 0xFF.
    const auto channel = [argb](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
    return {channel(16), channel(8), channel(0), channel(24)};
}

std::optional<Colour> Colour::fromHex(std::string_view digits) {
    const auto rgb = parseNumber<std::uint32_t>(digits, 16);
    // The length check rejects shorter or longer numbers that would parse; the added top byte
    // makes the colour opaque.
    return rgb && digits.size() == 6 ? std::optional(fromArgb(0xFF000000 | *rgb)) : std::nullopt;
}

Colour Colour::over(Colour below) const {
    // Also keeps `total` from being zero in the division below, since any other alpha makes it at
    // least 255.
    if (a == 0)
        return below;
    // The weights are alphas scaled by 255. White at alpha 128 over opaque black gives 32640 and
    // 32385, together 65025, so each channel becomes 128 and the alpha 255.
    const int upper = a * 255;
    const int lower = below.a * (255 - a);
    const int total = upper + lower;
    const auto mix = [&](int top, int bottom) {
        return static_cast<std::uint8_t>((top * upper + bottom * lower + total / 2) / total);
    };
    return {mix(r, below.r), mix(g, below.g), mix(b, below.b), static_cast<std::uint8_t>((total + 127) / 255)};
}

Picture::Picture(int width, int height, Colour fill) : width_(width), height_(height), pixels_(width * height, fill) {}

void Picture::set(int x, int y, Colour colour) {
    if (contains(x, y))
        pixels_[y * width_ + x] = colour;
}

void Picture::blend(int x, int y, Colour colour) {
    // Transparent colours change nothing and opaque ones replace the pixel, so just the values
    // between need mixing.
    if (colour.a != 0)
        set(x, y, colour.a == 255 ? colour : colour.over(at(x, y)));
}

void Picture::draw(const Picture& picture, int x, int y) {
    for (int row = 0; row < picture.height_; ++row)
        for (int column = 0; column < picture.width_; ++column)
            blend(x + column, y + row, picture.at(column, row));
}

Picture Picture::cropped(int x, int y, int width, int height) const {
    return generate(width, height, [&](int column, int row) { return at(x + column, y + row); });
}

Picture Picture::mirrored() const {
    // In a picture 4 wide, column 0 reads column 3.
    return generate(width_, height_, [&](int x, int y) { return at(width_ - 1 - x, y); });
}

Picture Picture::enlarged(int factor) const {
    // Integer division repeats pixels without smoothing: with factor 3, columns 0 to 2 read column
    // 0.
    return generate(width_ * factor, height_ * factor, [&](int x, int y) { return at(x / factor, y / factor); });
}

std::string_view Picture::bytes() const {
    // The view borrows the pixel storage, so it must not outlive the picture.
    return {reinterpret_cast<const char*>(pixels_.data()), pixels_.size() * sizeof(Colour)};
}

std::string Picture::png() const {
    // The surface uses these pixels in place, without a copy. SDL asks for a non-const pointer,
    // hence the cast, and RGBA32 means the byte order r, g, b, a on any platform.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Colour*>(pixels_.data()), width_, height_, 32, width_ * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // Pixels that do not compress at all still fit in twice their size.
    std::string bytes(pixels_.size() * 2 * sizeof(Colour) + 1024, '\0');
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    // The final 0 leaves the stream open, because its position is read next and the `unique_ptr`
    // closes it.
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    // The position after writing is the length of the PNG, so the unused rest of the buffer is cut
    // off.
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

} // namespace assetc
