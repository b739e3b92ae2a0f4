#pragma once

#include "platform/display/Texture.h"

#include <map>
#include <string>
#include <string_view>

namespace platform::display {

/// One picture and the named frames in it.
class Atlas {
public:
    /// An atlas without frames.
    Atlas() = default;
    Atlas(Bitmap picture, std::string_view frameListXml);
    /// From the embedded images/NAME.png and images/NAME.xml. Throws `std::runtime_error` if either is missing.
    static Atlas load(std::string_view name);

    /// The frame of exactly that name, or the empty texture.
    Texture getTexture(std::string_view name) const;
    /// The frames whose names begin with `prefix`, in name order.
    Frames getTextures(std::string_view prefix) const;

private:
    std::map<std::string, Texture, std::less<>> frames_;
};

} // namespace platform::display
