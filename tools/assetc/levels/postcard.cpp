/*
 * Places a window of fixed size on a level's picture. centreInPixels finds its middle from the
 * named cell, a landmark or, without scenery, the middle of the map, and postcardArea then pushes
 * the window back inside the map. Landmarks are weighed against the other levels, so a new level
 * can move an old one's postcard.
 */
#include "assetc/levels/postcard.h"

#include "assetc/tilesets/TileSheet.h"

#include <algorithm>
#include <tuple>

namespace assetc {
namespace {

constexpr int postcardWidth = 176;
constexpr int postcardHeight = 144;
/// Anything smaller is street furniture, however rare.
constexpr int smallestLandmark = 4;
/// A landmark rises above its footprint, so little of the ground before it is shown.
constexpr int groundBelowLandmark = 10;

auto levelsThatHave(const Design& design, const std::vector<Level>& levels) {
    // Designs are compared by name, so one that two tilesets share counts in both. A level counts
    // once, however often it has the design.
    return std::ranges::count_if(levels, [&](const Level& level) {
        return !level.attract && std::ranges::any_of(level.scenery, [&](const Scenery& other) {
            return other.use.design->name == design.name;
        });
    });
}

const Scenery& landmarkOf(const Level& level, const std::vector<Level>& allLevels) {
    // The scenery must not be empty. The tuple compares from the left, and the cells are negated
    // so that more of them win. The distance from the middle is doubled to avoid halves: 3 columns
    // at 6 on a map 16 wide give |12 + 3 - 16| = 1.
    return *std::ranges::min_element(level.scenery, {}, [&](const Scenery& scenery) {
        const Design& design = *scenery.use.design;
        const int cells = design.columns * design.rows;
        const bool minor = design.kind != Design::Kind::object || cells < smallestLandmark;
        const int offCentre = std::abs(2 * scenery.topLeft.x + design.columns - level.width);
        return std::tuple(minor, levelsThatHave(design, allLevels), -cells, offCentre);
    });
}

Cell centreInPixels(const Level& level, const std::vector<Level>& allLevels) {
    if (level.postcard || level.scenery.empty()) {
        const Cell cell = level.postcard.value_or(Cell{level.width / 2, level.height / 2});
        return {cell.x * tileSize + tileSize / 2, cell.y * tileSize + tileSize / 2};
    }
    const auto& [use, topLeft] = landmarkOf(level, allLevels);
    // For a footprint that ends at pixel 160 the middle is 160 + 10 - 72 = 98, so the window ends
    // at 170.
    return {topLeft.x * tileSize + use.design->columns * tileSize / 2,
            (topLeft.y + use.design->rows) * tileSize + groundBelowLandmark - postcardHeight / 2};
}

} // namespace

Area postcardArea(const Level& level, const std::vector<Level>& allLevels) {
    const Cell centre = centreInPixels(level, allLevels);
    // std::clamp needs upper bounds of at least 0, so the map's picture must not be smaller than
    // the postcard.
    return {std::clamp(centre.x - postcardWidth / 2, 0, level.width * tileSize - postcardWidth),
            std::clamp(centre.y - postcardHeight / 2, 0, level.height * tileSize - postcardHeight), postcardWidth,
            postcardHeight};
}

} // namespace assetc
