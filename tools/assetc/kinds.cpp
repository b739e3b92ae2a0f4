/*
 * Maps the name of each kind of source to its functions, in a table built on the first call; a
 * kind may lack either function, so callers must check for null.
 */
#include "assetc/kinds.h"

#include "assetc/clips/clips.h"
#include "assetc/levels/levels.h"
#include "assetc/sounds/sounds.h"
#include "assetc/sprites/sprites.h"
#include "assetc/tables/tables.h"

namespace assetc {

const std::map<std::string, Kind>& kinds() {
    static const std::map<std::string, Kind> kinds{
        {"clips", {compileClips, drawClipSheets}},
        {"levels", {compileLevels, drawLevelSheets}},
        {"sounds", {compileSounds}},
        {"sprites", {compileSprites, drawSpriteSheets}},
        {"tables", {compileTables}},
        {"tilesets", {nullptr, drawTilesetSheets}},
    };
    return kinds;
}

} // namespace assetc
