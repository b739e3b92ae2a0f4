#pragma once

#include "platform/geometry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::display {

/// A picture in memory. Pixels are 0xAARRGGBB with straight alpha, row after row from the top.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t fill = 0);

    /// Throws `std::runtime_error` if the bytes are no picture.
    static Bitmap decode(std::string_view png);
    /// Decodes an embedded file, such as "images/town.png". Throws `std::runtime_error` if there is none.
    static Bitmap load(std::string_view assetPath);
    [[nodiscard]] bool savePng(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    Rect rect() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }

    std::uint32_t* data() { return pixels_.data(); }
    const std::uint32_t* data() const { return pixels_.data(); }
    std::uint32_t& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    std::uint32_t at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    /// Replaces pixels, transparency included, by an area of `source`. What falls outside either picture is left out.
    void copy(const Bitmap& source, const Rect& area, Point to);
    /// As `copy`, but lays the area over what is there.
    void blend(const Bitmap& source, const Rect& area, Point to);
    void blend(const Bitmap& source) { blend(source, source.rect(), {}); }
    /// Flipped left to right.
    Bitmap mirrored() const;

    bool operator==(const Bitmap&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

} // namespace platform::display
