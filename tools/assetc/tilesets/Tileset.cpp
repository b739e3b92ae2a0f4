/*
 * Turns the lines of tileset sources into designs, and draws a design as a set of map tiles.
 * `Tilesets` first reads the ".pieces" sources into one shared tileset, then starts each
 * ".tileset" from a copy of the shared painter, legend and designs. Loans are settled last, once
 * every possible lender exists. A design keeps its drawing as unread lines and a pointer to the
 * painter of the tileset that defined it; `drawTiles` brings the two together.
 */
#include "assetc/tilesets/Tileset.h"

#include <fmt/core.h>

#include <algorithm>

namespace assetc {
namespace {

/// How many cells an object's drawing may reach beyond its footprint.
constexpr int reachAbove = 3;
constexpr int reachAround = 1;

const std::map<std::string, Design::Kind> designKinds{{"ground", Design::Kind::ground},
                                                      {"fence", Design::Kind::fence},
                                                      {"object", Design::Kind::object},
                                                      {"decal", Design::Kind::decal}};

/// A ground or fence that is drawn outside a map has no neighbours.
const Variables alone{{"up", "0"}, {"down", "0"}, {"left", "0"}, {"right", "0"},
                      {"nw", "0"}, {"ne", "0"},   {"sw", "0"},   {"se", "0"}};

// A line whose first word is no setting joins the drawing, in source order. A new setting
// therefore takes its word away from the drawing commands.
void readSetting(Design& design, const SourceLine& line) {
    const std::string& name = line.word(0);
    if (name == "blocked") {
        design.blocked = true;
    } else if (name == "variants") {
        design.variants = std::max(1, line.integer(1));
    } else if (name == "joins") {
        design.joined.insert(line.words.begin() + 1, line.words.end());
    } else if (name == "strewn") {
        design.strewn.assign(line.words.begin() + 1, line.words.end());
    } else if (name == "cells") {
        design.cells.assign(line.words.begin() + 1, line.words.end());
        // Needs the size of the object, so the constructor reads that before the child lines. For
        // 3 columns and 2 rows, "cells ##. .^." passes: two words of three characters each.
        const auto fits = [&](const std::string& row) {
            return std::ssize(row) == design.columns && row.find_first_not_of("#.^") == std::string::npos;
        };
        if (std::ssize(design.cells) != design.rows || !std::ranges::all_of(design.cells, fits))
            line.fail("\"cells\" takes a word of '#', '.' and '^' for each row of the object");
    } else {
        design.drawing.push_back(line);
    }
}

// All the lines go into one list because `read` looks for duplicate pieces within a single call. A
// piece defined in two shared sources is thus caught.
std::vector<SourceLine> readShared(const Project& project) {
    std::vector<SourceLine> lines;
    for (const fs::path& file : project.sourceFiles("tilesets", ".pieces"))
        std::ranges::move(readSource(file), std::back_inserter(lines));
    return lines;
}

} // namespace

Design::Design(const SourceLine& line, const Painter& painter)
    : name(line.word(1)), kind(designKinds.at(line.word(0))), painter(&painter) {
    const bool sized = kind == Kind::object || kind == Kind::decal;
    if (sized) {
        columns = line.integer(2);
        rows = line.integer(3);
        if (columns < 1 || rows < 1)
            line.fail("an object covers at least one cell");
    }
    // The name=value words follow the size if there is one: word 4 in "object crate 2 1
    // colour=red", word 2 in "ground grass colour=green".
    parameters = readVariables(line, sized ? 4 : 2);
    for (const SourceLine& child : line.children)
        readSetting(*this, child);
}

// The row above is tested before the columns, so even the cells diagonally above are overhead. For
// a 2 by 1 object without "cells", (0, 0) is wall, (-1, -1) overhead, and (2, 0) and (0, 1) are
// floor.
Footing Design::footing(int column, int row) const {
    if (kind == Kind::decal)
        return Footing::floor;
    if (row < 0)
        return Footing::overhead;
    if (column < 0 || column >= columns || row >= rows)
        return Footing::floor;
    const char cell = cells.empty() ? '#' : cells[row][column];
    return cell == '#' ? Footing::wall : cell == '^' ? Footing::overhead : Footing::floor;
}

// Looks at this design's own list alone, so the answer may differ when the two designs are
// swapped.
bool Design::joins(const Design& neighbour) const {
    return neighbour.name == name || joined.contains(neighbour.name);
}

Tileset::Tileset(const Palette& palette, const std::vector<SourceLine>& lines) : painter_(palette) {
    read(lines);
}

// The copied designs still point at the shared tileset's painter, not at the copy made here. The
// catalogue, the side and the loans are not taken over.
Tileset::Tileset(std::string key, const Tileset& shared, const std::vector<SourceLine>& lines)
    : key_(std::move(key)), painter_(shared.painter_), legend_(shared.legend_), designs_(shared.designs_) {
    read(lines);
}

void Tileset::read(const std::vector<SourceLine>& lines) {
    std::set<std::string> pieces;
    for (const SourceLine& line : lines) {
        const std::string& keyword = line.word(0);
        if (keyword == "piece") {
            if (!pieces.insert(line.word(1)).second)
                line.fail(fmt::format("the piece \"{}\" is defined twice", line.word(1)));
            painter_.define(line);
        } else if (keyword == "legend") {
            addToLegend(legend_, line);
        } else if (keyword == "side") {
            side_ = line.integer(1);
        } else if (keyword == "borrow") {
            // The lender may not have been read yet, so the line waits for `borrow`.
            loans_.push_back(line);
        } else if (designKinds.contains(keyword)) {
            // Asks the catalogue rather than `designs_`, which already holds the shared designs: a
            // source may replace one of those, but not define a name twice itself.
            if (std::ranges::count(catalogue_, line.word(1)) > 0)
                line.fail(fmt::format("\"{}\" is defined twice", line.word(1)));
            // Stores the address of `painter_` and draws nothing yet, so a piece may come after
            // the design that uses it.
            designs_.insert_or_assign(line.word(1), Design(line, painter_));
            catalogue_.push_back(line.word(1));
        } else {
            line.fail(fmt::format("a tileset has no \"{}\"", keyword));
        }
    }
}

// Must run after all tilesets are built. They borrow in key order, so a lender with a smaller key
// already has its own loans in place.
void Tileset::borrow(const std::map<std::string, Tileset>& tilesets) {
    for (const SourceLine& loan : loans_) {
        const auto lender = tilesets.find(loan.word(1));
        if (lender == tilesets.end())
            loan.fail(fmt::format("there is no tileset \"{}\"", loan.word(1)));
        for (const std::string& name : std::span(loan.words).subspan(2)) {
            const Design* design = lender->second.find(name);
            if (!design)
                loan.fail(fmt::format("\"{}\" has no \"{}\"", loan.word(1), name));
            // The copy keeps the lender's painter, so it is drawn with the lender's pieces.
            designs_.insert_or_assign(name, *design);
            catalogue_.push_back(name);
        }
    }
}

const Design* Tileset::find(const std::string& name) const {
    const auto found = designs_.find(name);
    return found == designs_.end() ? nullptr : &found->second;
}

void addToLegend(Legend& legend, const SourceLine& block) {
    for (const SourceLine& entry : block.children) {
        if (entry.word(0).size() != 1 || entry.words.size() < 2)
            entry.fail("a legend's line is one character and what it stands for");
        // A later entry replaces an earlier one for the same character, which lets a tileset
        // override the shared legend.
        legend.insert_or_assign(entry.word(0).front(), entry);
    }
}

// Splits at the first '=', so "a=b=c" sets a to "b=c". If a name comes twice, the last value wins.
Variables readVariables(const SourceLine& line, std::size_t first) {
    Variables variables;
    for (std::size_t index = first; index < line.words.size(); ++index) {
        const std::string& word = line.words[index];
        const std::size_t sign = word.find('=');
        if (sign == std::string::npos)
            line.fail(fmt::format("\"{}\" is not of the form name=value", word));
        variables[word.substr(0, sign)] = word.substr(sign + 1);
    }
    return variables;
}

std::vector<Tile> drawTiles(const Design& design, Variables variables) {
    const bool ground = design.kind == Design::Kind::ground;
    const int above = ground ? 0 : reachAbove;
    const int around = ground ? 0 : reachAround;
    // `insert` leaves existing names alone, so the caller's values beat the design's parameters,
    // and those beat the zeros of `alone`. The size below is assigned, and so cannot be
    // overridden.
    variables.insert(design.parameters.begin(), design.parameters.end());
    if (ground || design.kind == Design::Kind::fence)
        variables.insert(alone.begin(), alone.end());
    variables["w"] = std::to_string(design.columns * tileSize);
    variables["h"] = std::to_string(design.rows * tileSize);
    // A 2 by 1 object gets a sheet of 4 by 5 tiles, 128 by 160 pixels, with its footprint starting
    // at (32, 96). The sheet's first tile is then column -1, row -3.
    const Picture sheet = design.painter->draw(design.drawing, {(design.columns + 2 * around) * tileSize,
                                                                (design.rows + above + around) * tileSize,
                                                                around * tileSize, above * tileSize, variables});
    static const Picture clear(tileSize, tileSize);
    std::vector<Tile> tiles;
    for (int row = -above; row < design.rows + around; ++row) {
        for (int column = -around; column < design.columns + around; ++column) {
            Picture picture = sheet.cropped((column + around) * tileSize, (row + above) * tileSize, tileSize, tileSize);
            if (picture != clear)
                tiles.push_back({column, row, std::move(picture)});
        }
    }
    return tiles;
}

// `palette_` is declared before `shared_` and must stay so, as it is used to build it.
Tilesets::Tilesets(const Project& project) : palette_(project), shared_(palette_, readShared(project)) {
    // Each tileset is built inside its map node, which never moves, so the painter addresses held
    // by designs stay valid.
    for (const fs::path& file : project.sourceFiles("tilesets", ".tileset"))
        tilesets_.try_emplace(file.stem().string(), file.stem().string(), shared_, readSource(file));
    for (auto& [key, tileset] : tilesets_)
        tileset.borrow(tilesets_);
}

} // namespace assetc
