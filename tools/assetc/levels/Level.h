#pragma once

#include "assetc/drawing/shapes.h"
#include "assetc/tilesets/Tileset.h"

#include <optional>

namespace assetc {

struct Cell {
    int x = 0;
    int y = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 of a defaulted comparison for a pointer.
    auto operator<=>(const Cell&) const = default;
};

/// A design as a legend names it, with the parameters that it is given there.
struct Use {
    const Design* design = nullptr;
    Variables arguments;
    /// A bad argument shows only when the design is drawn, and is then reported here.
    SourceLine entry;
};

/// A fence, object or decal on the map.
struct Scenery {
    Use use;
    Cell topLeft;
};

/// A spawn point or a car: what the game, and not the map's picture, puts there.
struct MapObject {
    std::string name;
    Cell bottomLeft;
    int columns = 0;
    int rows = 0;
    Variables properties;

    Area footprint() const { return {bottomLeft.x, bottomLeft.y - rows + 1, columns, rows}; }
};

/// The footprints of the building table's records, in cells across and down, by name.
using Footprints = std::map<std::string, Cell>;

/// A level source as it was read. It points into its tileset.
struct Level {
    std::string name;
    const Tileset* tileset = nullptr;
    /// A scene behind a menu, which nobody plays.
    bool attract = false;
    /// The cell in the middle of the city's postcard, if the level names one.
    std::optional<Cell> postcard;
    Variables properties;
    std::vector<std::pair<std::string, int>> quota;
    int width = 0;
    int height = 0;
    /// By row, then by column.
    std::vector<std::vector<Use>> grounds;
    std::vector<Scenery> scenery;
    std::vector<MapObject> objects;
    /// What the wide variant closes the rows with that end in a wall.
    Use filler;
    /// The "map" line, whose children are the rows; mistakes are reported there.
    SourceLine map;

    bool contains(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < width && cell.y < height; }
    /// The cells that blocked ground and scenery close.
    std::set<Cell> walls() const;
    /// The walls and the cells that cars stand on.
    std::set<Cell> closedCells() const;
    [[noreturn]] void failAt(Cell cell, std::string_view reason) const;
};

Level readLevel(const fs::path& file, const std::vector<SourceLine>& lines,
                const std::map<std::string, Tileset>& tilesets, const Footprints& footprints);

/// The variant for wide screens: the same streets, running on for a column or two at each side.
Level widened(const Level& level);

} // namespace assetc
