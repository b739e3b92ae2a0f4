/*
 * Builds a level from its source lines and derives a wider copy of it. readLevel first settles the
 * tileset, the properties and the legend; then a MapReader walks both grids cell by cell and turns
 * characters into grounds, scenery and objects; the filler comes last. A thing of several cells is
 * claimed from its top left cell in a working copy of the grid, which keeps it from being read
 * twice. Walls and closed cells are computed from the result on request, and widened uses them to
 * decide which new edge cells need the filler.
 */
#include "assetc/levels/Level.h"

#include <fmt/core.h>

#include <algorithm>

namespace assetc {
namespace {

constexpr char nothing = '.';
constexpr char spawnPoint = '*';

const Variables defaultProperties{{"food", "10"}, {"goldInitial", "1000"}, {"goldRegen", "5"}, {"maxExp", "100"}};
const Variables spawnProperties{{"canSummon", "1"}, {"health", "1"},        {"level", "1"},
                                {"race", "human"},  {"summonDelay", "500"}, {"wayPoint", "C"}};
const Variables carProperties{{"bonus", "200"}, {"destroyable", "1"}, {"health", "1"},
                              {"level", "1"},   {"numOfCoins", "7"},  {"race", "human"}};

/// Reads the two grids of a map, the ground and what stands on it, into a level.
class MapReader {
public:
    MapReader(Level& level, const Legend& legend, const Footprints& footprints)
        : level_(level), legend_(legend), footprints_(footprints) {}

    void read();
    Use use(const SourceLine& entry) const;

private:
    const SourceLine& entry(char key, Cell cell) const;
    void readGround(Cell cell, char key);
    void readThing(Cell cell);
    void claim(Cell topLeft, int columns, int rows, const std::function<bool(int, int)>& needed);

    Level& level_;
    const Legend& legend_;
    const Footprints& footprints_;
    // The grid of things, in which claimed cells have been overwritten with `nothing`.
    std::vector<std::string> unread_;
};

void MapReader::read() {
    const std::vector<SourceLine>& rows = level_.map.children;
    if (rows.empty())
        level_.map.fail("the map has no rows");
    level_.height = static_cast<int>(rows.size());
    level_.width = static_cast<int>(rows.front().word(0).size());
    level_.grounds.resize(rows.size());
    for (const SourceLine& row : rows) {
        if (row.words.size() != 2 || std::ssize(row.word(0)) != level_.width || std::ssize(row.word(1)) != level_.width)
            row.fail(fmt::format("a row is {0} cells of ground, a blank, and {0} cells of things", level_.width));
        unread_.push_back(row.word(1));
    }
    // All rows must be in unread_ by now, because a thing reaches into the rows below it. The walk
    // goes row by row from the left, so a thing is met first at its top left cell, and grounds can
    // simply be appended to their row.
    plotRect({0, 0, level_.width, level_.height}, [&](int x, int y) {
        readGround({x, y}, rows[y].word(0)[x]);
        readThing({x, y});
    });
}

const SourceLine& MapReader::entry(char key, Cell cell) const {
    if (!legend_.contains(key))
        level_.failAt(cell, fmt::format("the legend has no '{}'", key));
    return legend_.at(key);
}

Use MapReader::use(const SourceLine& entry) const {
    Use use{level_.tileset->find(entry.word(1)), readVariables(entry, 2), entry};
    if (!use.design)
        entry.fail(fmt::format("\"{}\" is not in the tileset or the building table", entry.word(1)));
    for (const auto& [name, value] : use.arguments)
        if (!use.design->parameters.contains(name))
            entry.fail(fmt::format("\"{}\" has no parameter \"{}\"", entry.word(1), name));
    return use;
}

void MapReader::readGround(Cell cell, char key) {
    Use ground = use(entry(key, cell));
    if (ground.design->kind != Design::Kind::ground)
        level_.failAt(cell, fmt::format("'{}' is not a ground", key));
    level_.grounds[cell.y].push_back(std::move(ground));
}

// The two fixed characters are handled before the legend, so a legend entry for '.' or '*' has no
// effect on this grid, though it has on the ground. Names in the footprints go before the tileset
// and hide a design of the same name.
void MapReader::readThing(Cell cell) {
    const char key = unread_[cell.y][cell.x];
    if (key == nothing)
        return;
    if (key == spawnPoint) {
        level_.objects.push_back({"Empty", cell, 0, 0, spawnProperties});
        return;
    }
    const SourceLine& line = entry(key, cell);
    if (const auto record = footprints_.find(line.word(1)); record != footprints_.end()) {
        const auto [columns, rows] = record->second;
        claim(cell, columns, rows, [](int, int) { return true; });
        Variables properties = readVariables(line, 2);
        // insert keeps keys that are already there, so what the legend line gives wins over these
        // defaults.
        properties.insert(carProperties.begin(), carProperties.end());
        // Objects are anchored at their bottom left cell: one of 2 rows that is met at y = 3 is
        // stored with y = 4.
        level_.objects.push_back({record->first, {cell.x, cell.y + rows - 1}, columns, rows, properties});
        return;
    }
    Use thing = use(line);
    const Design& design = *thing.design;
    if (design.kind == Design::Kind::ground)
        level_.failAt(cell, fmt::format("'{}' is a ground", key));
    claim(cell, design.columns, design.rows, [&](int x, int y) { return design.footing(x, y) == Footing::wall; });
    level_.scenery.push_back({std::move(thing), cell});
}

/// Strikes a thing's character off its footprint. Cells where it is not `needed` may hold another thing.
void MapReader::claim(Cell topLeft, int columns, int rows, const std::function<bool(int, int)>& needed) {
    // Copied first, since the loop strikes this cell too. With a thing of 2 by 1 cells, "aaaa"
    // becomes two things: the first claims columns 0 and 1, so the next 'a' still unread is in
    // column 2.
    const char key = unread_[topLeft.y][topLeft.x];
    plotRect({0, 0, columns, rows}, [&](int column, int row) {
        const Cell cell{topLeft.x + column, topLeft.y + row};
        // The bounds are tested before the lookup, so a footprint may hang over the map's edge
        // where its cells are not needed.
        if (level_.contains(cell) && unread_[cell.y][cell.x] == key)
            unread_[cell.y][cell.x] = nothing;
        else if (needed(column, row))
            level_.failAt(topLeft, fmt::format("'{}' must fill {} by {} cells", key, columns, rows));
    });
}

const SourceLine& required(const std::vector<SourceLine>& lines, std::string_view keyword, const fs::path& file) {
    const auto line = std::ranges::find(lines, keyword, [](const SourceLine& each) { return each.word(0); });
    if (line == lines.end())
        throw SourceError(file, 1, fmt::format("the level has no \"{}\"", keyword));
    return *line;
}

} // namespace

std::set<Cell> Level::walls() const {
    std::set<Cell> cells;
    plotRect({0, 0, width, height}, [&](int x, int y) {
        if (grounds[y][x].design->blocked)
            cells.insert({x, y});
    });
    for (const Scenery& thing : scenery) {
        const Design& design = *thing.use.design;
        plotRect({0, 0, design.columns, design.rows}, [&](int column, int row) {
            if (design.footing(column, row) == Footing::wall)
                cells.insert({thing.topLeft.x + column, thing.topLeft.y + row});
        });
    }
    return cells;
}

std::set<Cell> Level::closedCells() const {
    std::set<Cell> cells = walls();
    for (const MapObject& object : objects)
        plotRect(object.footprint(), [&](int x, int y) { cells.insert({x, y}); });
    return cells;
}

// The map's rows are its child lines, so the row picks the line to report and the text adds just
// the column, counted from 1.
void Level::failAt(Cell cell, std::string_view reason) const {
    map.children[cell.y].fail(fmt::format("column {}: {}", cell.x + 1, reason));
}

Level readLevel(const fs::path& file, const std::vector<SourceLine>& lines,
                const std::map<std::string, Tileset>& tilesets, const Footprints& footprints) {
    const SourceLine& tilesetLine = required(lines, "tileset", file);
    if (!tilesets.contains(tilesetLine.word(1)))
        tilesetLine.fail(fmt::format("there is no tileset \"{}\"", tilesetLine.word(1)));

    // The level keeps a pointer into `tilesets`, which must outlive the level and its copies.
    Level level{.name = file.stem().string(), .tileset = &tilesets.at(tilesetLine.word(1))};
    level.properties = defaultProperties;
    level.map = required(lines, "map", file);
    Legend legend = level.tileset->legend();
    for (const SourceLine& line : lines) {
        const std::string& keyword = line.word(0);
        if (keyword == "attract")
            level.attract = true;
        else if (keyword == "postcard")
            level.postcard = Cell{line.integer(1), line.integer(2)};
        else if (keyword == "legend")
            addToLegend(legend, line);
        else if (keyword == "properties")
            for (const SourceLine& property : line.children)
                level.properties[property.word(0)] = property.word(1);
        else if (keyword == "quota")
            for (const SourceLine& squad : line.children)
                level.quota.emplace_back(squad.word(0), squad.integer(1));
        else if (keyword != "tileset" && keyword != "map" && keyword != "filler")
            line.fail(fmt::format("a level has no \"{}\"", keyword));
    }

    // The reader starts after the loop has ended, so legend lines below the map count as well as
    // those above it.
    MapReader reader(level, legend, footprints);
    reader.read();
    const SourceLine& fillerLine = required(lines, "filler", file);
    level.filler = reader.use(fillerLine);
    const Design& filler = *level.filler.design;
    if (filler.kind == Design::Kind::ground || filler.columns * filler.rows != 1 ||
        filler.footing(0, 0) != Footing::wall)
        fillerLine.fail("the filler is a fence or an object of one cell");
    return level;
}

Level widened(const Level& level) {
    constexpr int narrowMap = 11;
    constexpr int addedLeft = 1;
    // A map 11 cells wide becomes 13 wide; others gain 3, as from 12 to 15.
    const int addedRight = level.width == narrowMap ? 1 : 2;

    Level wide = level;
    wide.name += "HD";
    wide.width += addedLeft + addedRight;
    for (Scenery& thing : wide.scenery)
        thing.topLeft.x += addedLeft;
    for (MapObject& object : wide.objects)
        object.bottomLeft.x += addedLeft;

    // Taken from the original, whose coordinates `source` uses; the things in `wide` have been
    // shifted already.
    const std::set<Cell> closed = level.closedCells();
    for (int y = 0; y < level.height; ++y) {
        wide.grounds[y].clear();
        for (int x = 0; x < wide.width; ++x) {
            // Clamping repeats the outermost columns: at width 11, x = 0 takes column 0 and x = 12
            // takes column 10.
            const Cell source{std::clamp(x - addedLeft, 0, level.width - 1), y};
            const Use& ground = level.grounds[y][source.x];
            wide.grounds[y].push_back(ground);
            // The first test holds just in the added columns. There the filler continues a closed
            // edge cell, unless the copied ground blocks by itself.
            if (source.x != x - addedLeft && closed.contains(source) && !ground.design->blocked)
                wide.scenery.push_back({level.filler, {x, y}});
        }
    }
    return wide;
}

} // namespace assetc
