/*
 * Reads a TMX map from the parser's level list into a LevelFile and answers questions about its
 * tiles. Size and tilesets are read first, because the layers are checked against them; objects
 * and squad totals follow. Faults are thrown as runtime errors, and each outer step adds where it
 * happened, down to the level's name. Once loaded, a cell's gid leads to its tileset, and from
 * there to its path cost or its place in the picture.
 */
#include "game/level/LevelFile.h"

#include "game/core/WK_World.h"
#include "game/core/lists.h"
#include "game/core/lowerCase.h"
#include "game/core/numbers.h"
#include "game/data/WK_Parser.h"
#include "platform/Reversed.h"
#include "platform/runtime/inflate.h"

#include <algorithm>
#include <cstdint>
#include <pugixml.hpp>
#include <stdexcept>

namespace game {
namespace {

/// The longest side, in pixels, of a picture that every renderer can hold.
constexpr int maxPictureSide = 4096;
// Each cell is stored as one 32-bit gid, lowest byte first.
constexpr int bytesPerCell = 4;

/// What an object's properties can set. A property of any other name counts as its race.
constexpr std::string_view objectPropertyNames[] = {
    "race",        "level",       "squads",     "gold",        "food",       "summonDelay", "squadAllowed",
    "attackRange", "attackDelay", "bulletName", "damage",      "exp",        "goldGained",  "health",
    "kind",        "yOffset",     "xOffset",    "goldDelay",   "castle",     "heroes",      "heroesDelay",
    "wayPoint",    "price",       "canSummon",  "destroyable", "numOfCoins", "bonus"};

[[noreturn]] void fail(const std::string& fault) {
    throw std::runtime_error(fault);
}

int integerOf(std::string_view text) {
    return toInt(parseNumber(text));
}

int integerOf(pugi::xml_node element, const char* attribute) {
    return integerOf(element.attribute(attribute).value());
}

// Checks only for too few elements; further ones are returned as well. Callers may index below
// `needed` without checking again.
std::vector<pugi::xml_node> childrenOf(pugi::xml_node map, const char* name, std::size_t needed) {
    const auto range = map.children(name);
    std::vector<pugi::xml_node> children(range.begin(), range.end());
    if (children.size() < needed)
        fail("it has " + toText(children.size()) + " " + name + " elements instead of " + toText(needed));
    return children;
}

auto propertiesOf(pugi::xml_node element) {
    return element.child("properties").children("property");
}

std::string base64ToByteArray(std::string_view text) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // For a text of nothing but padding the search finds nothing, and adding 1 to npos wraps to 0,
    // which leaves no digits.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    // Spaces and line breaks are not in the alphabet, so they are refused too.
    if (text.size() % 4 != 0 || text.size() - digits.size() > 2 || digits.find_first_not_of(alphabet) != digits.npos)
        fail("its data is not base64");
    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char digit : digits) {
        // Digits are collected six bits at a time, and a byte is taken as soon as eight are there.
        // "TWE=" has three digits, or 18 bits: they give the two bytes "Ma", and the last two bits
        // are dropped.
        bits = bits << 6 | alphabet.find(digit);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // Bits already written are still in front of these eight; the cast cuts them off.
            bytes.push_back(static_cast<char>(bits >> bitCount));
        }
    }
    return bytes;
}

int littleEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // Starts with the last byte, the highest: the bytes 5, 1, 0, 0 give 261. The unsigned cast
    // keeps bytes from 128 up from spreading their sign over the rest.
    for (const char byte : platform::Reversed(bytes))
        value = value << 8 | static_cast<unsigned char>(byte);
    // TMX marks flipped tiles in the highest bits. With the top bit set the gid turns negative,
    // belongs to no tileset and makes readCells fail.
    return static_cast<int>(value);
}

std::vector<int> readCells(pugi::xml_node layer, const LevelFile& file) {
    const std::string bytes = runtime::inflate(base64ToByteArray(layer.child_value("data")));
    // Widening before the multiplication keeps the product out of int range limits. A map of 40 by
    // 30 tiles needs 4800 bytes.
    const std::size_t length = static_cast<std::size_t>(file.width) * file.height * bytesPerCell;
    if (bytes.size() != length)
        fail("its length is " + toText(bytes.size()) + " bytes instead of " + toText(length));
    std::vector<int> cells;
    for (std::size_t start = 0; start < length; start += bytesPerCell) {
        const int gid = littleEndian(std::string_view(bytes).substr(start, bytesPerCell));
        // Since unknown gids are refused here, later code may take a missing tileset to mean an
        // empty cell.
        if (gid != 0 && !file.tilesetOf(gid))
            fail("gid " + toText(gid) + " is in no tileset");
        cells.push_back(gid);
    }
    return cells;
}

void readLayers(pugi::xml_node map, LevelFile& file) {
    // Layers are taken by position, whatever their names, and those after the fourth are ignored.
    const auto layers = childrenOf(map, "layer", LevelFile::layerCount);
    for (int layer = 0; layer < LevelFile::layerCount; ++layer) {
        try {
            file.layers[layer] = readCells(layers[layer], file);
        } catch (const std::runtime_error& error) {
            fail("layer " + toText(layer) + ": " + error.what());
        }
    }
}

/// "../images/Middle East.png" names the picture "Middle East".
display::Bitmap loadPicture(std::string_view source) {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole source is the file
    // name.
    const std::string_view fileName = source.substr(source.rfind('/') + 1);
    // Cut at the first dot, not the last: "a.b.png" names the picture "a".
    const std::string key(fileName.substr(0, fileName.find('.')));
    const auto& imageList = world().parser->imageList;
    const auto listed = imageList.find(key);
    return display::Bitmap::load(listed != imageList.end() ? listed->second : "images/" + key + ".png");
}

LevelFile::Tileset readTileset(pugi::xml_node element, int tileSize) {
    const pugi::xml_node image = element.child("image");
    LevelFile::Tileset tileset{.firstGid = integerOf(element, "firstgid"),
                               .picture = loadPicture(image.attribute("source").value())};
    const int width = integerOf(image, "width");
    const int height = integerOf(image, "height");
    // Columns and rows are worked out from the declared size, so it must match the picture that is
    // really cut up.
    if (tileset.firstGid < 1 || width != tileset.picture.width() || height != tileset.picture.height())
        fail("a tileset has no firstgid, or not the size of its picture");
    // A strip too narrow for a whole tile is left out: 100 pixels hold three columns of 32. A
    // picture smaller than a tile has a tile count of 0, so no gid ever leads to it.
    tileset.columns = width / tileSize;
    tileset.tileCount = tileset.columns * (height / tileSize);
    // A tile's first property is its cost, whatever its name.
    for (const pugi::xml_node tile : element.children("tile"))
        if (const pugi::xml_node cost = tile.child("properties").child("property"))
            tileset.costs[integerOf(tile, "id")] = integerOf(cost, "value");
    return tileset;
}

LevelObject readObject(pugi::xml_node element) {
    LevelObject object{element.attribute("name").value(), lowerCase(element.attribute("type").value())};
    object.position = {static_cast<double>(integerOf(element, "x")), static_cast<double>(integerOf(element, "y"))};
    for (const pugi::xml_node property : propertiesOf(element)) {
        const std::string name = property.attribute("name").value();
        const std::string value = property.attribute("value").value();
        // Several properties with unlisted names all write to the race, and the last one wins.
        // Empty values are dropped, so they count as absent.
        if (!name.empty() && !value.empty())
            object.properties.values[contains(objectPropertyNames, name) ? name : "race"] = value;
    }
    return object;
}

std::vector<LevelFile::SquadTotal> readSquads(pugi::xml_node map) {
    std::vector<LevelFile::SquadTotal> squads;
    // The totals are properties of the second object group itself, not of objects in it.
    for (const pugi::xml_node squad : propertiesOf(childrenOf(map, "objectgroup", 2)[1]))
        squads.push_back({squad.attribute("name").value(), integerOf(squad, "value")});
    return squads;
}

LevelFile readMap(pugi::xml_node map) {
    LevelFile file{
        .width = integerOf(map, "width"), .height = integerOf(map, "height"), .tileSize = integerOf(map, "tilewidth")};
    // The first test must come first, as it keeps a tile size of 0 from reaching the division.
    // Dividing the limit also avoids an overflow that multiplying could cause. Tiles of 32 pixels
    // allow up to 128 tiles a side.
    if (std::min({file.width, file.height, file.tileSize}) < 1 ||
        std::max(file.width, file.height) > maxPictureSide / file.tileSize)
        fail("its size is out of range");
    for (const pugi::xml_node property : propertiesOf(map))
        file.properties.values[property.attribute("name").value()] = property.attribute("value").value();
    for (const pugi::xml_node tileset : map.children("tileset"))
        file.tilesets.push_back(readTileset(tileset, file.tileSize));
    // Needs the size for the expected length and the tilesets for checking gids, so it cannot move
    // further up.
    readLayers(map, file);

    const auto groups = childrenOf(map, "objectgroup", 2);
    for (const pugi::xml_node object : groups[0].children("object"))
        file.objects.push_back(readObject(object));
    file.squads = readSquads(map);
    return file;
}

// Runs either reader on a level's map, so that full loads and squad-only loads report faults in
// the same way.
auto readLevel(const std::string& levelName, auto read) {
    try {
        const auto document = world().parser->levelList.find(levelName);
        // Thrown inside the try block on purpose, so that this message gets the level's name as
        // well.
        if (!document)
            fail("there is no such level");
        // A document without a map element gives an empty node, which the readers refuse for its
        // missing size or object groups.
        return read(document->child("map"));
    } catch (const std::runtime_error& error) {
        fail("Level \"" + levelName + "\": " + error.what());
    }
}

} // namespace

std::string LevelProperties::text(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? "" : found->second;
}

int LevelProperties::integer(std::string_view name) const {
    return integerOf(text(name));
}

std::vector<std::string> LevelProperties::list(std::string_view name) const {
    if (!has(name))
        return {};
    // Starts with one part, so a property that is present but empty gives one empty part, while an
    // absent one gives none. "a,,b" gives three parts, the middle one empty.
    std::vector<std::string> parts(1);
    for (const char letter : text(name)) {
        if (letter == ',')
            parts.emplace_back();
        else
            parts.back().push_back(letter);
    }
    return parts;
}

std::vector<int> LevelProperties::integers(std::string_view name) const {
    std::vector<int> numbers;
    // An empty part counts as 0, which keeps the positions: "3,,5" becomes 3, 0, 5.
    for (const std::string& part : list(name))
        numbers.push_back(integerOf(part));
    return numbers;
}

void LevelProperties::read(std::string_view name, int& field) const {
    if (has(name))
        field = integer(name);
}

void LevelProperties::read(std::string_view name, std::string& field) const {
    if (has(name))
        field = text(name);
}

LevelFile LevelFile::load(const std::string& levelName) {
    return readLevel(levelName, readMap);
}

std::vector<LevelFile::SquadTotal> LevelFile::loadSquads(const std::string& levelName) {
    return readLevel(levelName, readSquads);
}

const LevelFile::Tileset* LevelFile::tilesetOf(int gid) const {
    // A tileset with first gid 101 and 50 tiles owns 101 to 150. An empty cell's 0 lies below
    // every first gid, as readTileset demands at least 1. If ranges overlap, the earlier tileset
    // wins.
    for (const Tileset& tileset : tilesets)
        if (gid >= tileset.firstGid && gid - tileset.firstGid < tileset.tileCount)
            return &tileset;
    return nullptr;
}

int LevelFile::costAt(IntPoint cell) const {
    // Only the background counts; costs of tiles in the layers above have no effect here. The cell
    // must lie inside the map, since gidAt does not check it.
    const int gid = gidAt(background, cell);
    const Tileset* tileset = tilesetOf(gid);
    return tileset && tileset->costs.contains(gid - tileset->firstGid) ? tileset->costs.at(gid - tileset->firstGid) : 1;
}

display::Bitmap LevelFile::draw(Layer first, Layer last) const {
    display::Bitmap picture(width * tileSize, height * tileSize);
    const double size = tileSize;
    // The top left pixel of a tile counted row by row: index 7 in five columns is row 1, column 2,
    // so with 32-pixel tiles it is at (64, 32). It serves both the tileset's picture and the map,
    // each with its own columns.
    const auto corner = [size](int index, int columns) {
        const auto [row, column] = std::div(index, columns);
        return Point{column * size, row * size};
    };
    // Going upward lets each layer cover the ones below it. Empty cells are skipped and leave what
    // is underneath visible.
    for (int layer = first; layer <= last; ++layer) {
        for (int cell = 0; cell < width * height; ++cell) {
            const int gid = layers[layer][cell];
            if (const Tileset* tileset = tilesetOf(gid)) {
                const Point source = corner(gid - tileset->firstGid, tileset->columns);
                picture.blend(tileset->picture, {source.x, source.y, size, size}, corner(cell, width));
            }
        }
    }
    return picture;
}

} // namespace game
