#pragma once

#include "assetc/drawing/Painter.h"

#include <set>

namespace assetc {

constexpr int tileSize = 32;

using Variables = std::map<std::string, std::string>;

/// What a cell of an object is to the people who walk there.
enum class Footing { wall, floor, overhead };

/// Something that a level can put on its map: a "ground", "fence", "object" or "decal" of a tileset source.
struct Design {
    enum class Kind { ground, fence, object, decal };

    Design(const SourceLine& line, const Painter& painter);

    /// Also answers for cells around the footprint, which the drawing may reach.
    Footing footing(int column, int row) const;
    /// Whether a ground or fence runs on into a neighbour without an edge.
    bool joins(const Design& neighbour) const;

    std::string name;
    Kind kind = Kind::object;
    int columns = 1;
    int rows = 1;
    /// A ground that nobody can walk on.
    bool blocked = false;
    int variants = 1;
    std::set<std::string> joined;
    /// The decals that lie here and there on a ground.
    std::vector<std::string> strewn;
    Variables parameters;
    std::vector<std::string> cells;
    std::vector<SourceLine> drawing;
    const Painter* painter;
};

/// One tile of a drawn design, counted from the top left cell of its footprint.
struct Tile {
    int column = 0;
    int row = 0;
    Picture picture;
};

/// The lines of a legend by their first character.
using Legend = std::map<char, SourceLine>;

/// The designs of one tileset source together with the shared ones. Designs point into the tileset that defines
/// them, so a tileset stays where it was made and outlives those that borrow from it.
class Tileset {
public:
    /// The shared tileset, which the others start from.
    Tileset(const Palette& palette, const std::vector<SourceLine>& lines);
    Tileset(std::string key, const Tileset& shared, const std::vector<SourceLine>& lines);
    Tileset(const Tileset&) = delete;
    Tileset& operator=(const Tileset&) = delete;

    /// Takes over the designs that the source's "borrow" lines name.
    void borrow(const std::map<std::string, Tileset>& tilesets);

    const std::string& key() const { return key_; }
    /// The number of tiles along each side of the picture.
    int side() const { return side_; }
    const Legend& legend() const { return legend_; }
    const Design* find(const std::string& name) const;
    /// Its own designs and the borrowed ones, in the order of the source.
    const std::vector<std::string>& catalogue() const { return catalogue_; }

private:
    void read(const std::vector<SourceLine>& lines);

    std::string key_;
    int side_ = 18;
    Painter painter_;
    Legend legend_;
    std::map<std::string, Design> designs_;
    std::vector<std::string> catalogue_;
    std::vector<SourceLine> loans_;
};

void addToLegend(Legend& legend, const SourceLine& block);
/// The "name=value" words of a line from word `first` on.
Variables readVariables(const SourceLine& line, std::size_t first);

/// The tiles of a design that are not clear. Its parameters may be overridden, and a ground or fence is told about
/// its neighbours, through `variables`.
std::vector<Tile> drawTiles(const Design& design, Variables variables);

/// Every tileset of a project, by key.
class Tilesets {
public:
    explicit Tilesets(const Project& project);

    const std::map<std::string, Tileset>& all() const { return tilesets_; }

private:
    Palette palette_;
    Tileset shared_;
    std::map<std::string, Tileset> tilesets_;
};

} // namespace assetc
