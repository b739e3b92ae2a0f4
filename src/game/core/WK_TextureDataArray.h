#pragma once

#include "game/core/aliases.h"
#include "platform/display/Texture.h"

#include <string_view>

namespace game {

/// Remembers the frame lists that a level has fetched from the atlases. The first lookup of a name holds until
/// `disposeAll`, even if the preferred atlas changes in between.
class WK_TextureDataArray {
public:
    /// The list is empty for an unknown name, and the reference lasts until `disposeAll`.
    static const display::Frames& getFrames(std::string_view idTag);
    /// The empty texture for an unknown name.
    static display::Texture getFirstFrame(std::string_view idTag);
    static void disposeAll();
};

} // namespace game
