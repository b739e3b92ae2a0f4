#pragma once

#include "platform/display/Texture.h"

#include <map>
#include <string>
#include <string_view>

namespace platform::display {

/// A set of named frames. Each is compressed by itself and unpacked only for as long as a texture shows it, since a
/// level needs few of them and all together would take a large share of the game's memory and start-up time.
class Atlas {
public:
    /// An atlas without frames.
    Atlas() = default;
    /// Each frame of the list names by `start` and `size` a zlib stream in `pixels`, which holds its red, green, blue
    /// and alpha bytes row by row. `pixels` must outlive the atlas.
    Atlas(std::string_view pixels, std::string_view frameListXml);
    /// From the embedded images/NAME.pixels and images/NAME.xml. Throws `std::runtime_error` if either is missing.
    static Atlas load(std::string_view name);

    /// The frame of exactly that name, or the empty texture.
    Texture getTexture(std::string_view name) const;
    /// The frames whose names begin with `prefix`, in name order.
    Frames getTextures(std::string_view prefix) const;
    /// Whether there are any, without unpacking them.
    bool hasTextures(std::string_view prefix) const;

private:
    struct Frame {
        std::string_view stream;
        Rect trimmedBounds;
        Point fullSize;
        mutable std::weak_ptr<internal::Sheet> unpacked;

        Texture texture() const;
    };

    std::map<std::string, Frame, std::less<>> frames_;
};

} // namespace platform::display
