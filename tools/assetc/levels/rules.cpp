/*
 * Works out the free cells of a level and judges by them whether it can be played. chooseWayPoints
 * has to run before checkRules, since an object that still has no way point fails there. Both use
 * leadsOut on the same notion of a free cell: one on the map that neither walls nor cars close.
 */
#include "assetc/levels/rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace assetc {
namespace {

/// The cell where the game lets people out of an object, and to which it sends attackers.
std::optional<Cell> outPoint(const MapObject& object, std::string_view wayPoint) {
    const Area area = object.footprint();
    // The four sides lie just outside the footprint. An object of 3x2 cells with its bottom left
    // at (5, 4) covers rows 3 and 4 and has its middle at (6, 4), so S is (6, 5), N is (6, 2), E
    // is (8, 4) and W is (4, 4).
    const Cell middle{area.x + area.width / 2, area.y + area.height / 2};
    const std::map<std::string_view, Cell> cells{{"C", object.bottomLeft},
                                                 {"S", {middle.x, area.y + area.height}},
                                                 {"N", {middle.x, area.y - 1}},
                                                 {"E", {area.x + area.width, middle.y}},
                                                 {"W", {area.x - 1, middle.y}}};
    // An unknown way point yields nothing, which leadsOut takes for no way out.
    return cells.contains(wayPoint) ? std::optional(cells.at(wayPoint)) : std::nullopt;
}

std::set<Cell> freeCells(const Level& level) {
    const std::set<Cell> closed = level.closedCells();
    std::set<Cell> cells;
    // Cells off the map never get in, so a way point that leads over the edge is not free either.
    plotRect({0, 0, level.width, level.height}, [&](int x, int y) {
        if (!closed.contains({x, y}))
            cells.insert({x, y});
    });
    return cells;
}

bool leadsOut(const MapObject& object, std::string_view wayPoint, const std::set<Cell>& free) {
    const auto cell = outPoint(object, wayPoint);
    return cell && free.contains(*cell);
}

/// Takes the cells that can be walked to from the first one out of `cells`, and returns them.
std::vector<Cell> takeRegion(std::set<Cell>& cells) {
    // There must be at least one cell. The region serves as its own queue: the loop goes on until
    // the cells added at its end are used up. Erasing a cell as soon as it is found keeps it from
    // being added twice.
    std::vector<Cell> region{cells.extract(cells.begin()).value()};
    for (std::size_t next = 0; next < region.size(); ++next) {
        // This is a copy, since push_back may move the elements.
        const auto [x, y] = region[next];
        for (const Cell neighbour : {Cell{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}})
            if (cells.erase(neighbour) > 0)
                region.push_back(neighbour);
    }
    return region;
}

void checkSize(const Level& level) {
    const std::set<Cell> sizes{{11, 6}, {16, 9}, {16, 11}};
    if (!sizes.contains({level.width, level.height}))
        level.map.fail(fmt::format("a map is 11x6, 16x9 or 16x11, not {}x{}", level.width, level.height));
}

void checkConnected(const Level& level) {
    std::set<Cell> free = freeCells(level);
    if (free.empty())
        level.map.fail("the map has no free cell");
    const std::vector<Cell> first = takeRegion(free);
    // The smaller side is taken for the one that is walled off: if the first region has 5 cells
    // and 60 are left over, the report names a cell of the first.
    if (!free.empty())
        level.failAt(first.size() < free.size() ? first.front() : *free.begin(), "this cell is walled off");
}

void checkObjects(const Level& level) {
    const std::set<Cell> free = freeCells(level);
    const std::set<Cell> walls = level.walls();
    for (const MapObject& object : level.objects) {
        const auto wayPoint = object.properties.find("wayPoint");
        if (wayPoint == object.properties.end() || !leadsOut(object, wayPoint->second, free))
            level.failAt(object.bottomLeft, fmt::format("\"{}\" has no way out onto free ground", object.name));
        // Text that is no number reads as 0 and so fails as well.
        if (std::atoi(object.properties.at("health").c_str()) < 1)
            level.failAt(object.bottomLeft, fmt::format("\"{}\" needs health", object.name));
        // The test uses the walls and not the closed cells, because those include the cells of the
        // cars themselves.
        plotRect(object.footprint(), [&](int x, int y) {
            if (walls.contains({x, y}))
                level.failAt({x, y}, fmt::format("\"{}\" stands on a wall", object.name));
        });
    }
    // An object without columns is a spawn point.
    if (!level.attract && std::ranges::count(level.objects, 0, &MapObject::columns) == 0)
        level.map.fail("the map has no spawn point");
}

void checkProperties(const Level& level) {
    std::vector<std::string> needed{"chat", "killObjective", "level", "squadInitial", "squadMax"};
    if (!level.attract)
        needed.insert(needed.end(), {"soundBefore", "soundAfter"});
    for (const std::string& name : needed)
        if (!level.properties.contains(name))
            level.map.fail(fmt::format("the level has no property \"{}\"", name));

    int population = 0;
    for (const auto& [squad, total] : level.quota)
        population += total;
    // at() finds the property, since the loop above fails without it. An empty quota makes the
    // population 0, and then no objective passes.
    const int objective = std::atoi(level.properties.at("killObjective").c_str());
    if (objective < 1 || objective > population)
        level.map.fail(fmt::format("the kill objective must lie between 1 and the population, {}", population));
}

} // namespace

void chooseWayPoints(Level& level) {
    const std::set<Cell> free = freeCells(level);
    // try_emplace keeps a way point that is already there, whether the level gave it or an earlier
    // side did, so the first free side in this order wins.
    for (MapObject& object : level.objects)
        for (const char* wayPoint : {"S", "N", "E", "W"})
            if (leadsOut(object, wayPoint, free))
                object.properties.try_emplace("wayPoint", wayPoint);
}

void checkRules(const Level& level) {
    checkSize(level);
    checkObjects(level);
    checkConnected(level);
    checkProperties(level);
}

} // namespace assetc
