/*
 * Turns the level sources into tile maps, postcards and tileset pictures, or into enlarged sheets
 * to look at. Both ways begin alike: the tilesets are loaded, the levels are read against them and
 * given way points, and LaidLevels lays a tileset's levels onto one shared sheet. The tile numbers
 * in the layers refer to that sheet, so a level's layers mean nothing without it. Levels point
 * into the tilesets, which therefore have to outlive them. Compiling checks the rules first and
 * handles the tilesets in parallel, while sheets are drawn one after another.
 */
#include "assetc/levels/levels.h"

#include "assetc/levels/postcard.h"
#include "assetc/levels/rules.h"
#include "assetc/levels/tmx.h"
#include "assetc/sprites/sprites.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <future>

namespace assetc {
namespace {

constexpr int sheetZoom = 2;

using Cars = std::map<std::string, Frame>;

// A record without a width or height counts as one cell that way, and of two records with the same
// name the later one wins.
Footprints readFootprints(const Project& project) {
    pugi::xml_document table;
    table.load_file((project.sources / "tables/Buildings.xml").c_str());
    Footprints footprints;
    for (const pugi::xml_node record : table.document_element().children())
        footprints[record.child_value("name")] = {record.child("tileWidth").text().as_int(1),
                                                  record.child("tileHeight").text().as_int(1)};
    return footprints;
}

std::vector<Level> readLevels(const Project& project, const Tilesets& tilesets) {
    const Footprints footprints = readFootprints(project);
    std::vector<Level> levels;
    for (const fs::path& file : project.sourceFiles("levels", ".level")) {
        levels.push_back(readLevel(file, readSource(file), tilesets.all(), footprints));
        // This has to happen before checkRules sees the level, since that rejects an object
        // without a way point.
        chooseWayPoints(levels.back());
    }
    return levels;
}

/// A tileset's picture with the levels that are made of it.
struct LaidLevels {
    // Tilesets are matched by address, so this must be the very object that the levels point to
    // and not a copy. Each level is followed directly by its wide variant, which puts the levels
    // themselves at the even indexes; the loops that step by two depend on it.
    LaidLevels(const Tileset& tileset, const std::vector<Level>& allLevels) : sheet(tileset) {
        for (const Level& level : allLevels) {
            if (level.tileset != &tileset)
                continue;
            for (const Level& variant : {level, widened(level)})
                levels.emplace_back(variant, layTiles(variant, sheet));
        }
    }

    TileSheet sheet;
    std::vector<std::pair<Level, TileLayers>> levels;
};

// The layers are drawn in their order, so a later one covers those before it, and a 0 leaves the
// cell as it is.
Picture mapPicture(const Level& level, const TileLayers& layers, const TileSheet& sheet) {
    Picture picture(level.width * tileSize, level.height * tileSize);
    for (const std::vector<int>& layer : layers)
        plotRect({0, 0, level.width, level.height}, [&](int x, int y) {
            if (const int number = layer[y * level.width + x]; number > 0)
                picture.draw(sheet.tile(number), x * tileSize, y * tileSize);
        });
    return picture;
}

std::map<std::string, std::string> compileTileset(const Tileset& tileset, const std::vector<Level>& levels) {
    LaidLevels laid(tileset, levels);
    // This has to come before addCatalogue, so that the count stands for what the levels need. The
    // mistake is reported at the map of the level that was laid last.
    if (laid.sheet.count() > laid.sheet.capacity())
        laid.levels.back().first.map.fail(fmt::format("the levels of \"{}\" need {} tiles; its picture holds {}",
                                                      tileset.key(), laid.sheet.count(), laid.sheet.capacity()));
    laid.sheet.addCatalogue();
    std::map<std::string, std::string> files{{"images/" + tileset.key() + ".png", laid.sheet.picture().png()}};
    for (const auto& [level, layers] : laid.levels)
        files["levels/" + level.name + ".tmx"] = tmxText(level, layers);
    // Every other entry is a wide variant.
    for (std::size_t index = 0; index < laid.levels.size(); index += 2) {
        const auto& [level, layers] = laid.levels[index];
        // The choice compares the level with those of all tilesets, not just the ones laid here.
        const Area card = postcardArea(level, levels);
        if (!level.attract)
            files["postcards/" + level.name + ".png"] =
                mapPicture(level, layers, laid.sheet).cropped(card.x, card.y, card.width, card.height).png();
    }
    return files;
}

void showObject(Picture& picture, const MapObject& object, const Cars& cars) {
    constexpr Colour spawnMark{255, 40, 200, 255};
    const Area cells = object.footprint();
    // A car's art stands on the bottom edge of its footprint, so taller art reaches up beyond it.
    // An object with no picture under its name gets the dot.
    if (const auto car = cars.find(object.name); car != cars.end()) {
        const Picture& art = car->second.picture;
        picture.draw(art, cells.x * tileSize + car->second.offsetX, (cells.y + cells.height) * tileSize - art.height());
        return;
    }
    plotEllipse({object.bottomLeft.x * tileSize + 14, object.bottomLeft.y * tileSize + 14, 4, 4},
                [&](int x, int y) { picture.set(x, y, spawnMark); });
}

Picture levelPicture(const Level& level, const TileLayers& layers, const TileSheet& sheet, const Cars& cars) {
    Picture picture = mapPicture(level, layers, sheet);
    // Objects come after the layers, so a car also covers the foreground tiles on its cells.
    for (const MapObject& object : level.objects)
        showObject(picture, object, cars);
    return picture;
}

} // namespace

void compileLevels(const Project& project, Outputs& outputs) {
    const Tilesets tilesets(project);
    const std::vector<Level> levels = readLevels(project, tilesets);
    // A broken rule ends the run here, before any tileset is compiled.
    std::ranges::for_each(levels, checkRules);
    std::vector<std::future<std::map<std::string, std::string>>> jobs;
    // The references matter: std::async would otherwise copy the tileset, and LaidLevels would
    // find no level that points to the copy.
    for (const auto& [key, tileset] : tilesets.all())
        jobs.push_back(std::async(std::launch::async, compileTileset, std::cref(tileset), std::cref(levels)));
    // Files are written on this thread alone. get() rethrows what a job threw; the futures'
    // destructors then wait for the jobs still running, before the levels and tilesets that those
    // read are destroyed.
    for (auto& job : jobs)
        for (const auto& [path, bytes] : job.get())
            outputs.write(path, bytes);
}

void drawLevelSheets(const Project& project, const fs::path& folder, const std::string& prefix) {
    const Tilesets tilesets(project);
    std::vector<Level> levels = readLevels(project, tilesets);
    const Cars cars = drawFirstFrames(project, "Cars");
    // An empty prefix keeps every level. The others go before the laying, so the tile counts below
    // cover the chosen levels alone.
    std::erase_if(
        levels, [&](const Level& level) { return !level.name.starts_with(prefix) && level.tileset->key() != prefix; });
    for (const auto& [key, tileset] : tilesets.all()) {
        const LaidLevels laid(tileset, levels);
        int counted = 0;
        for (std::size_t index = 0; index < laid.levels.size(); index += 2) {
            const auto& [level, layers] = laid.levels[index];
            writeFile(folder / (level.name + ".png"),
                      levelPicture(level, layers, laid.sheet, cars).enlarged(sheetZoom).png());
            const int cells = level.width * level.height;
            // New tiles are measured by the rise of the highest tile number: if the levels before
            // reached 40 and this one reaches 52, it reports 12, and 0 if it stays at 40 or below.
            int highest = counted;
            for (const std::vector<int>& layer : layers)
                highest = std::max(highest, std::ranges::max(layer));
            // A 16x9 map has 144 cells; with 36 of them closed it is 75 % walkable.
            fmt::print("{}: {} % walkable, {} new tiles\n", level.name,
                       100 * (cells - std::ssize(level.closedCells())) / cells, highest - counted);
            counted = highest;
        }
        // This just reports how full the sheet is; compileTileset is what fails on too many tiles.
        if (!laid.levels.empty())
            fmt::print("{}: {} of {} tiles\n", key, laid.sheet.count(), laid.sheet.capacity());
    }
    // Checked last, so that the pictures of a level that breaks a rule are already there to look
    // at.
    std::ranges::for_each(levels, checkRules);
}

void drawTilesetSheets(const Project& project, const fs::path& folder, const std::string& prefix) {
    const Tilesets tilesets(project);
    const std::vector<Level> levels = readLevels(project, tilesets);
    for (const auto& [key, tileset] : tilesets.all()) {
        if (!key.starts_with(prefix))
            continue;
        // Laying the levels first puts their tiles into the picture along with the catalogue.
        LaidLevels laid(tileset, levels);
        laid.sheet.addCatalogue();
        writeFile(folder / (key + ".png"), laid.sheet.picture().enlarged(sheetZoom).png());
    }
}

} // namespace assetc
