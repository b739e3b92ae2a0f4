/*
 * Turns a level drawn as rows of characters into TMX text and has the real level builder load it.
 * `tmx` writes the rows as tile layers plus objects, `install` parses such a text and registers it
 * under a name, and `build` replaces the current level with the result. The tile numbers in the
 * layers, the tile properties and the generated picture depend on one another, so they have to
 * change together.
 */
#include "support/FixtureLevel.h"

#include "assetc/levels/tmx.h"
#include "game/core/WK_World.h"
#include "game/data/WK_Parser.h"
#include "game/level/WK_GameLevel.h"
#include "game/profile/WK_StatusEnemy.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/xml.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int tileSize = 32;
// Zero is TMX's "no tile". The others count from the tileset's `firstgid` of 1 and follow the
// order of the greys in the picture.
enum Gid { empty, ground, costlyGround, wall };

/// Three grey tiles in a row, as a PGM picture.
std::string tilesetPack() {
    // The header promises 96 x 32 one-byte pixels, which the loop supplies as 32 rows of three
    // 32-pixel runs.
    std::string picture = "P5 96 32 255\n";
    for (int row = 0; row < tileSize; ++row)
        for (const char grey : {'\x70', '\x50', '\x20'})
            picture.append(tileSize, grey);
    std::string pack;
    assets::appendToPack(pack, "images/fixture.png", picture);
    return pack;
}

// Names and values are inserted unescaped, so they must already be valid inside a quoted XML
// attribute.
std::string propertiesXml(const FixtureLevel::Properties& properties) {
    std::string xml;
    for (const auto& [name, value] : properties)
        xml += fmt::format(R"(<property name="{}" value="{}"/>)", name, value);
    return "<properties>" + xml + "</properties>";
}

std::string objectXml(const FixtureLevel::Object& object) {
    return fmt::format(R"(<object name="{}" type="{}" x="{}" y="{}">{}</object>)", object.name, object.type,
                       object.column * tileSize, object.row * tileSize, propertiesXml(object.properties));
}

std::string layerXml(const std::vector<int>& gids) {
    return "<layer><data>" + assetc::layerData(gids) + "</data></layer>";
}

} // namespace

std::string FixtureLevel::tmx() const {
    std::vector<int> floor, walls;
    std::string objectsXml;
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < std::ssize(rows[row]); ++column) {
            const char cell = rows[row][column];
            floor.push_back(cell == '~' ? costlyGround : ground);
            // Walls go on a layer of their own; the floor under a `#` stays plain ground.
            walls.push_back(cell == '#' ? wall : empty);
            if (cell == 'S')
                objectsXml +=
                    objectXml({"Empty", "enemy", column, row, {{"race", "human"}, {"health", "1"}, {"wayPoint", "C"}}});
        }
    }
    for (const Object& object : objects)
        objectsXml += objectXml(object);
    // Value-initialised numbers are 0, the `empty` tile. The width below comes from the first row,
    // so there must be at least one row and the others must match its length.
    const std::string blank = layerXml(std::vector<int>(floor.size()));
    // Tile ids inside a tileset count from 0, so id 1 with its cost of 10 is gid 2,
    // `costlyGround`. The second object group has no objects and just carries the squad totals.
    return fmt::format(R"(<map width="{}" height="{}" tilewidth="32">{}<tileset firstgid="1">)"
                       R"(<image source="../images/fixture.png" width="96" height="32"/><tile id="1">{}</tile>)"
                       R"(</tileset>{}<objectgroup>{}</objectgroup><objectgroup>{}</objectgroup></map>)",
                       rows.front().size(), rows.size(), propertiesXml(properties), propertiesXml({{"cost", "10"}}),
                       layerXml(floor) + blank + layerXml(walls) + blank, objectsXml, propertiesXml(squads));
}

void FixtureLevel::build() const {
    WK_GameLevel::tearDown();
    install("Fixture", tmx());
    world().enemyStatus = std::make_shared<WK_StatusEnemy>();
    WK_GameLevel::build("Fixture");
}

void FixtureLevel::install(const std::string& name, const std::string& tmx) {
    // Being static, the pack is made once and stays alive for the rest of the process, whatever
    // the mount keeps of it.
    static const std::string pack = tilesetPack();
    assets::mount(pack);
    world().parser->levelList.add(name, std::make_shared<pugi::xml_document>(runtime::parseXml(tmx)));
}

} // namespace game
