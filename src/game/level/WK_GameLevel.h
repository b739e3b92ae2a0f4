#pragma once

#include "game/core/aliases.h"
#include "platform/display/RenderTexture.h"

#include <memory>
#include <string>

namespace game {

class WK_MinimapMenu;
struct LevelFile;

/// Turns a level file into the live level: the tile grid and its areas, the two pictures, the buildings, the
/// humans' squad quota and the critters. The world's `gameLevel` owns it until its `destroy` or the next build.
class WK_GameLevel {
public:
    /// Areas are square blocks of tiles, numbered row by row; the world's `areaWidth` is the length of a row.
    static constexpr int areaTiles = 3;

    /// Destroys the world's level, if any, and builds the named one in its place. Throws `std::runtime_error`, with
    /// the level's name and the fault, if the file is missing or malformed; the world is then left as it was.
    static std::shared_ptr<WK_GameLevel> build(const std::string& levelName);

    /// Ends the live level: everything on it, its grid, the caches and pools that it filled, and the level itself.
    static void tearDown();

    explicit WK_GameLevel(std::shared_ptr<const LevelFile> file);

    /// A level that is played, and not only watched, has the top HUD; `update` steps it.
    void addHud();
    void update(int elapsedTime) const;
    /// Draws the background anew, without what has been stamped into it.
    void drawRenderTexture();
    void destroy();

    /// In tiles.
    int mapWidth;
    int mapHeight;
    /// The picture under the units; blood and corpses are stamped into it.
    display::RenderTexture background;
    /// Null without a HUD.
    std::shared_ptr<WK_MinimapMenu> minimap;

private:
    void init();
    void applyProperties() const;
    void loadSquads() const;
    void initMap() const;
    void drawMap();
    void markTiles() const;
    void createCritters() const;

    std::shared_ptr<const LevelFile> file_;
};

} // namespace game
