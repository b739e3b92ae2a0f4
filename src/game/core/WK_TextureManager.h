#pragma once

#include "game/core/aliases.h"
#include "platform/display/Texture.h"

#include <string_view>

namespace game {

/// The two atlases that hold every picture of the battlefield. A name is looked for in the preferred atlas first
/// and in the other one after it, so the Christmas atlas needs only the frames that differ.
class WK_TextureManager {
public:
    static constexpr int mainAtlas = 1;
    static constexpr int christmasAtlas = 2;

    static inline int useTextureNumber = mainAtlas;

    static void initTexture();
    /// The frames whose names begin with `name`, in name order.
    static display::Frames getTextures(std::string_view name);
    static bool hasTextures(std::string_view name);
    /// The frame of exactly that name, or the empty texture.
    static display::Texture getTexture(std::string_view name);
};

} // namespace game
