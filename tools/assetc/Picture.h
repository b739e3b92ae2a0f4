#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace assetc {

/// Red, green, blue and opacity, not premultiplied.
struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// From 0xAARRGGBB.
    static Colour fromArgb(std::uint32_t argb);
    /// From six hexadecimal digits, if that is what the text is.
    static std::optional<Colour> fromHex(std::string_view digits);

    /// This colour laid over `below`.
    Colour over(Colour below) const;

    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 of a defaulted comparison for a pointer.
    auto operator<=>(const Colour&) const = default;
};

/// A grid of pixels, clear at first. Reading outside it gives a clear pixel; writing there does nothing.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Colour fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Colour at(int x, int y) const { return contains(x, y) ? pixels_[y * width_ + x] : Colour{}; }
    void set(int x, int y, Colour colour);
    void blend(int x, int y, Colour colour);
    /// Lays another picture over this one with its top left corner at (x, y).
    void draw(const Picture& picture, int x, int y);

    Picture cropped(int x, int y, int width, int height) const;
    Picture mirrored() const;
    Picture enlarged(int factor) const;
    /// Red, green, blue and opacity of each pixel, row by row.
    std::string_view bytes() const;
    std::string png() const;

    // NOLINTNEXTLINE(modernize-use-nullptr): as above.
    auto operator<=>(const Picture&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
};

} // namespace assetc
