/*
 * Builds a level's tile map as an XML tree and returns it as text. tmxText makes the root element
 * and hands it to the add functions, which append their parts in the order of the calls. The tile
 * numbers take a path of their own: deflated packs them, base64 turns the result into text, and
 * addLayers puts that into the data element. pugixml's nodes are handles, so passing them by value
 * still changes the one document, which has to live until it is saved.
 */
#include "assetc/levels/tmx.h"

#include "platform/runtime/inflate.h"

#include <pugixml.hpp>

#include <sstream>

namespace assetc {
namespace {

using Bytes = std::vector<unsigned char>;
using Attributes = std::initializer_list<std::pair<const char*, std::string>>;
using std::to_string;

Bytes deflated(const std::vector<int>& numbers) {
    std::string plain;
    // Each number becomes four bytes, the lowest first, whatever the byte order of the machine:
    // 258 gives 2, 1, 0, 0.
    for (const int number : numbers)
        for (int shift = 0; shift < 32; shift += 8)
            plain.push_back(static_cast<char>(number >> shift));
    const std::string packed = platform::runtime::deflate(plain);
    return {packed.begin(), packed.end()};
}

std::string base64(const Bytes& bytes) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        unsigned group = 0;
        // Bytes past the end count as 0, which fills up the last group.
        for (std::size_t index = start; index < start + 3; ++index)
            group = group << 8 | (index < bytes.size() ? bytes[index] : 0);
        // A group with one byte left gives two characters and one with two gives three; '=' makes
        // up the four. The single byte 77 becomes "TQ==", since digits 0 and 1 do not exceed the
        // size of 1, but 2 and 3 do.
        for (std::size_t digit = 0; digit < 4; ++digit)
            text += start + digit <= bytes.size() ? alphabet[group >> (18 - 6 * digit) & 63] : '=';
    }
    return text;
}

pugi::xml_node addElement(pugi::xml_node parent, const char* name, Attributes attributes) {
    pugi::xml_node element = parent.append_child(name);
    // pugixml stores its own copy of the value, so callers may pass temporary strings.
    for (const auto& [attribute, value] : attributes)
        element.append_attribute(attribute) = value.c_str();
    return element;
}

// Takes a map as well as a list of pairs and keeps its order. The "properties" element is written
// even if there is nothing to put in it.
void addProperties(pugi::xml_node parent, const auto& properties) {
    const pugi::xml_node list = parent.append_child("properties");
    for (const auto& [name, value] : properties)
        addElement(list, "property", {{"name", name}}).append_attribute("value") = value.c_str();
}

void addTileset(pugi::xml_node map, const Tileset& tileset) {
    const std::string tile = to_string(tileSize);
    const std::string side = to_string(tileset.side() * tileSize);
    // With a firstgid of 1, the sheet's tile numbers can stand in the layers as they are, and 0
    // remains for empty cells. The image path leads out of the "levels" folder into "images",
    // where compileTileset puts the pictures, so the two must change together.
    addElement(addElement(map, "tileset",
                          {{"firstgid", "1"}, {"name", tileset.key()}, {"tilewidth", tile}, {"tileheight", tile}}),
               "image", {{"source", "../images/" + tileset.key() + ".png"}, {"width", side}, {"height", side}});
}

void addLayers(pugi::xml_node map, const Level& level, const TileLayers& layers) {
    // The names go by position and must keep the order of TileLayers: the third belongs to the
    // walls.
    constexpr std::array names{"Background", "Ornamentground", "Objectground", "Foreground"};
    for (std::size_t index = 0; index < layers.size(); ++index) {
        const pugi::xml_node layer = addElement(
            map, "layer",
            {{"name", names[index]}, {"width", to_string(level.width)}, {"height", to_string(level.height)}});
        addElement(layer, "data", {{"encoding", "base64"}, {"compression", "zlib"}}).text() =
            layerData(layers[index]).c_str();
    }
}

void addObjects(pugi::xml_node map, const Level& level) {
    const pugi::xml_node group = addElement(map, "objectgroup", {{"name", "Objects"}});
    // An object is written as a single tile at its bottom left cell, whatever its footprint, and
    // spawn points get the same type as cars.
    for (const MapObject& object : level.objects)
        addProperties(addElement(group, "object",
                                 {{"name", object.name},
                                  {"type", "enemy"},
                                  {"x", to_string(object.bottomLeft.x * tileSize)},
                                  {"y", to_string(object.bottomLeft.y * tileSize)},
                                  {"width", to_string(tileSize)},
                                  {"height", to_string(tileSize)}}),
                      object.properties);
}

// The quota becomes a group without objects, whose properties hold each squad's total as text, in
// the order of the quota.
void addQuota(pugi::xml_node map, const Level& level) {
    std::vector<std::pair<std::string, std::string>> totals;
    for (const auto& [squad, total] : level.quota)
        totals.emplace_back(squad, to_string(total));
    addProperties(addElement(map, "objectgroup", {{"name", "Squads"}}), totals);
}

} // namespace

std::string layerData(const std::vector<int>& gids) {
    return base64(deflated(gids));
}

std::string tmxText(const Level& level, const TileLayers& layers) {
    pugi::xml_document document;
    const pugi::xml_node map = addElement(document, "map",
                                          {{"version", "1.0"},
                                           {"orientation", "orthogonal"},
                                           {"width", to_string(level.width)},
                                           {"height", to_string(level.height)},
                                           {"tilewidth", to_string(tileSize)},
                                           {"tileheight", to_string(tileSize)}});
    addProperties(map, level.properties);
    addTileset(map, *level.tileset);
    addLayers(map, level, layers);
    addObjects(map, level);
    addQuota(map, level);
    std::ostringstream text;
    document.save(text, " ");
    return text.str();
}

} // namespace assetc
