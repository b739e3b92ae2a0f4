/*
 * Looks pictures up in two atlases, the preferred one first and the other as a fallback. The
 * preference is read anew at each lookup, so a change of `useTextureNumber` takes effect at once.
 * `initTexture` fills both atlases and has to run before lookups can find their pictures.
 */
#include "game/core/WK_TextureManager.h"

#include "platform/display/Atlas.h"

namespace game {
namespace {

struct Atlases {
    display::Atlas main;
    display::Atlas christmas;

    static bool mainFirst() { return WK_TextureManager::useTextureNumber == WK_TextureManager::mainAtlas; }
    const display::Atlas& preferred() const { return mainFirst() ? main : christmas; }
    const display::Atlas& other() const { return mainFirst() ? christmas : main; }
};

Atlases& atlases() {
    static Atlases& both = *new Atlases;
    return both;
}

} // namespace

void WK_TextureManager::initTexture() {
    atlases() = {display::Atlas::load("allAssets"), display::Atlas::load("Char_Christmas")};
}

display::Frames WK_TextureManager::getTextures(std::string_view name) {
    display::Frames frames = atlases().preferred().getTextures(name);
    // The fallback is for the whole list: one match in the preferred atlas is enough to leave out
    // every frame of the other.
    return frames.empty() ? atlases().other().getTextures(name) : frames;
}

bool WK_TextureManager::hasTextures(std::string_view name) {
    return atlases().main.hasTextures(name) || atlases().christmas.hasTextures(name);
}

display::Texture WK_TextureManager::getTexture(std::string_view name) {
    display::Texture texture = atlases().preferred().getTexture(name);
    return texture ? texture : atlases().other().getTexture(name);
}

} // namespace game
