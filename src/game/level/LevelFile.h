#pragma once

#include "game/core/aliases.h"
#include "game/level/IntPoint.h"
#include "platform/display/Bitmap.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The properties of a map or of an object on it: texts by name, converted where they are used.
struct LevelProperties {
    std::map<std::string, std::string, std::less<>> values;

    bool has(std::string_view name) const { return values.contains(name); }
    /// Empty when absent.
    std::string text(std::string_view name) const;
    /// 0 when absent or no number.
    int integer(std::string_view name) const;
    /// The parts between commas, untrimmed; none when absent.
    std::vector<std::string> list(std::string_view name) const;
    std::vector<int> integers(std::string_view name) const;

    /// These two leave the field as it is when the property is absent.
    void read(std::string_view name, int& field) const;
    void read(std::string_view name, std::string& field) const;
};

struct LevelObject {
    /// The name of its building record.
    std::string name;
    /// In lower case.
    std::string type;
    Point position;
    LevelProperties properties;
};

/// A TMX tile map, read and checked: every layer has a cell for each tile, and every cell that is not empty has a
/// picture.
struct LevelFile {
    /// The tile layers by position. Every tile of `objectground` is a wall; `foreground` lies above the units.
    enum Layer { background, ornamentground, objectground, foreground, layerCount };

    struct Tileset {
        int firstGid = 1;
        int columns = 0;
        int tileCount = 0;
        display::Bitmap picture;
        /// Path costs by the tile's number within the tileset.
        std::map<int, int> costs;
    };

    struct SquadTotal {
        std::string name;
        int total = 0;
    };

    /// Reads a level that the loader has registered. Throws `std::runtime_error` with its name and the fault.
    static LevelFile load(const std::string& levelName);
    /// Only its `squads`, without the cost of decoding its pictures.
    static std::vector<SquadTotal> loadSquads(const std::string& levelName);

    /// The id of a cell's tile; 0 for an empty cell.
    int gidAt(Layer layer, IntPoint cell) const { return layers[layer][cell.y * width + cell.x]; }
    /// Null for an empty cell.
    const Tileset* tilesetOf(int gid) const;
    /// The path cost of a cell: 1 unless its background tile has one of its own.
    int costAt(IntPoint cell) const;
    /// The layers from `first` to `last`, one over the other, on a clear ground.
    display::Bitmap draw(Layer first, Layer last) const;

    /// In tiles.
    int width = 0;
    int height = 0;
    int tileSize = 0;
    LevelProperties properties;
    std::vector<Tileset> tilesets;
    std::array<std::vector<int>, layerCount> layers;
    std::vector<LevelObject> objects;
    std::vector<SquadTotal> squads;
};

} // namespace game
