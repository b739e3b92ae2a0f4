/*
 * Turns a loaded level file into the world's live state and clears that state again. `build` swaps
 * the levels, then `init` fills in the settings, the squad quota, the grid, the pictures, the
 * objects and the critters, each step relying on earlier ones. Much of the result lives in
 * `WK_World` rather than in the level object, so values there outlast a level unless they are
 * reset here. `destroy` acts only on the level that the world currently holds.
 */
#include "game/level/WK_GameLevel.h"

#include "game/ai/WK_State.h"
#include "game/core/WK_TextureDataArray.h"
#include "game/core/WK_Updater.h"
#include "game/core/WK_World.h"
#include "game/core/numbers.h"
#include "game/level/LevelFile.h"
#include "game/level/TileMap.h"
#include "game/level/levelObjects.h"
#include "game/play/WK_MinimapMenu.h"
#include "game/profile/WK_StatusEnemy.h"
#include "game/units/WK_Squad.h"
#include "platform/display/Image.h"
#include "platform/runtime/runtime.h"

namespace game {
namespace {

void setDifficulty(WK_StatusEnemy& humans, const DifficultyRow& row) {
    // Scales the starting gold in place, so it must run once on a freshly read value: 200 at a
    // multiplier of 1.5 becomes 300, and a second run would make it 450.
    humans.gold = humans.initialGold = toInt(humans.initialGold * row.goldMultiplier);
    humans.damageMultiplier = row.damageMultiplier;
    humans.foodMultiplier = row.foodMultiplier;
    humans.expMultiplier = row.expMultiplier;
    humans.healthMultiplier = row.healthMultiplier;
    humans.goldMultiplier = row.goldMultiplier;
}

/// The zoom at which the whole level fits above the command bar.
void calculateFullRatio() {
    const Rect picture = world().layerBitmapBackground->bounds();
    // The smaller ratio wins so that both dimensions fit: if the width allows 0.5 and the height
    // left above the bar allows 0.4, the scale is 0.4.
    WK_World::fullScreenScale =
        std::min(WK_World::stageScreenWidth / picture.width,
                 (WK_World::stageScreenHeight - WK_World::barHeight * WK_World::stageScale) / picture.height);
}

} // namespace

std::shared_ptr<WK_GameLevel> WK_GameLevel::build(const std::string& levelName) {
    // Loading comes before the old level is touched, so a file that throws leaves that level in
    // play.
    auto level = std::make_shared<WK_GameLevel>(std::make_shared<const LevelFile>(LevelFile::load(levelName)));
    // The old level must go before `gameLevel` is replaced, because `destroy` returns at once for
    // any other level. The local pointer keeps it alive while it clears the world's.
    if (const auto previous = world().gameLevel)
        previous->destroy();
    world().gameLevel = level;
    level->init();
    return level;
}

void WK_GameLevel::tearDown() {
    // Everything in play is destroyed first, while the map and the level still exist.
    WK_Updater::getInstance().destroyAll();
    world().map = nullptr;
    WK_State::destroyAStar();
    WK_TextureDataArray::disposeAll();
    if (const auto level = world().gameLevel)
        level->destroy();
}

// The sizes are read before `file` is moved from, because members are initialised in the order of
// their declaration and `file_` comes last.
WK_GameLevel::WK_GameLevel(std::shared_ptr<const LevelFile> file)
    : mapWidth(file->width), mapHeight(file->height), file_(std::move(file)) {}

// `markTiles` overwrites every tile's walkability, so it must precede the buildings, which block
// their own tiles and look for good ground. `calculateFullRatio` measures the background picture
// and therefore follows `drawMap`.
void WK_GameLevel::init() {
    world().tileSize = file_->tileSize;
    applyProperties();
    loadSquads();
    initMap();
    markTiles();
    drawMap();
    calculateFullRatio();
    buildLevelObjects(file_->objects);
    createCritters();
}

/// The squad limits, the chat set and the music stay as the last level left them unless this one names its own.
void WK_GameLevel::applyProperties() const {
    const LevelProperties& properties = file_->properties;
    if (const auto& humans = world().enemyStatus) {
        humans->gold = humans->initialGold = properties.integer("goldInitial");
        humans->level = properties.integer("level");
        humans->goldRegen = properties.integer("goldRegen");
        if (const DifficultyRow* row = WK_World::difficultyRow())
            setDifficulty(*humans, *row);
    }
    // Reset first, so that a level without its own objective gets 1 and not the last level's
    // number.
    WK_World::killObjective = 1;
    properties.read("killObjective", WK_World::killObjective);
    properties.read("squadInitial", WK_World::squadInitial);
    properties.read("squadMax", WK_World::squadMax);
    properties.read("chat", WK_World::currentChatName);
    properties.read("soundAfter", WK_World::soundAfter);
    properties.read("soundBefore", WK_World::soundBefore);
}

void WK_GameLevel::loadSquads() const {
    WK_World::squadsArray.clear();
    WK_World::squadCounter = 0;
    WK_World::squadAllOut = false;
    WK_World::totalEnemies = 0;
    for (const auto& [name, total] : file_->squads) {
        WK_World::squadsArray.push_back({name, total});
        WK_World::totalEnemies += total;
    }
}

void WK_GameLevel::initMap() const {
    world().map = std::make_shared<TileMap>(mapWidth, mapHeight);
    // The added 1 makes room for a partly filled last block: 20 tiles need 7 areas in a row. A
    // width of 21 gives 8, the last of them empty.
    WK_World::areaWidth = mapWidth / areaTiles + 1;
    WK_World::areaHeight = mapHeight / areaTiles + 1;
    WK_World::areaMaxNum = WK_World::areaWidth * WK_World::areaHeight;
    world().resetAreaLists();
}

void WK_GameLevel::markTiles() const {
    for (int y = 0; y < mapHeight; ++y) {
        for (int x = 0; x < mapWidth; ++x) {
            Tile& tile = *world().map->getTile(x, y);
            // The division drops the remainder before the row is multiplied. With 7 areas in a
            // row, tile (7, 4) lies in area 4 / 3 * 7 + 7 / 3 = 7 + 2 = 9.
            tile.areaNum = y / areaTiles * WK_World::areaWidth + x / areaTiles;
            tile.walkable = file_->gidAt(LevelFile::objectground, {x, y}) == 0;
            tile.cost = file_->costAt({x, y});
        }
    }
}

void WK_GameLevel::drawMap() {
    drawRenderTexture();
    world().layerBitmapForeground->setTexture(
        display::Texture(file_->draw(LevelFile::foreground, LevelFile::foreground)));
}

void WK_GameLevel::drawRenderTexture() {
    background = display::RenderTexture(file_->draw(LevelFile::background, LevelFile::objectground));
    world().layerBitmapBackground->setTexture(background);
}

void WK_GameLevel::createCritters() const {
    const auto names = file_->properties.list("critters");
    const auto counts = file_->properties.integers("crittersMax");
    // Names and counts are paired by position, and whatever the longer list has left over is
    // ignored. An unknown name is traced once and skipped.
    for (std::size_t kind = 0; kind < std::min(names.size(), counts.size()); ++kind) {
        const auto record = world().allSquads.find(names[kind]);
        if (!record)
            runtime::trace("No critter is called " + names[kind]);
        for (int made = 0; record && made < counts[kind]; ++made)
            std::make_shared<WK_Squad>(record, std::nullopt, 0, Side::critter)->createCritter();
    }
}

void WK_GameLevel::addHud() {
    minimap = std::make_shared<WK_MinimapMenu>();
    minimap->init();
}

void WK_GameLevel::update(int elapsedTime) const {
    if (minimap)
        minimap->update(elapsedTime);
}

void WK_GameLevel::destroy() {
    if (world().gameLevel.get() != this)
        return;
    if (minimap)
        minimap->destroy();
    // The two layers belong to the world and outlast the level, so their scale and texture are
    // reset for the next one.
    for (const auto& picture : {world().layerBitmapBackground, world().layerBitmapForeground}) {
        picture->setScale(1);
        picture->setTexture({});
    }
    // This may release the last reference to the level, so no member may be used after it.
    world().gameLevel = nullptr;
}

} // namespace game
