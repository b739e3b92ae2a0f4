/*
 * Caches frame lists by name, so that the atlases are searched once for each name until the cache
 * is cleared. Unknown names are remembered too, as empty lists.
 */
#include "game/core/WK_TextureDataArray.h"

#include "game/core/WK_TextureManager.h"

#include <map>
#include <string>

namespace game {
namespace {

using Cache = std::map<std::string, display::Frames, std::less<>>;

Cache& cache() {
    static Cache& frames = *new Cache;
    return frames;
}

} // namespace

const display::Frames& WK_TextureDataArray::getFrames(std::string_view idTag) {
    auto found = cache().find(idTag);
    // Map entries do not move when others are added, so references handed out earlier stay valid.
    if (found == cache().end())
        found = cache().emplace(idTag, idTag.empty() ? display::Frames{} : WK_TextureManager::getTextures(idTag)).first;
    return found->second;
}

display::Texture WK_TextureDataArray::getFirstFrame(std::string_view idTag) {
    const display::Frames& frames = getFrames(idTag);
    return frames.empty() ? display::Texture{} : frames.front();
}

void WK_TextureDataArray::disposeAll() {
    cache().clear();
}

} // namespace game
