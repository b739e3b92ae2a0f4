#include "assetc/levels/tileLayers.h"

#include "assetc/drawing/Paint.h"

#include <algorithm>
#include <numeric>

namespace assetc {
namespace {

enum LayerIndex { groundLayer, ornamentLayer, wallLayer, foregroundLayer };

/// Runs of like cells are counted this far, which tells a road's width from its length.
constexpr int longestRun = 3;
/// Of so many bare cells, one is strewn.
constexpr unsigned strewnRarity = 3;

using DesignAt = std::function<const Design*(Cell)>;

/// What a ground or fence is told about the cells around it. What reaches a side of the map goes on beyond it,
/// as it does in the wide variant.
Variables withNeighbours(const Level& level, const Use& use, Cell cell, const DesignAt& designAt) {
    const auto joins = [&](int across, int down) {
        const Design* other = designAt({std::clamp(cell.x + across, 0, level.width - 1), cell.y + down});
        return other && use.design->joins(*other);
    };
    Variables variables = use.arguments;
    bool surrounded = true;
    const auto count = [&](const char* name, int across, int down, int limit) {
        int run = 0;
        while (run < limit && joins(across * (run + 1), down * (run + 1)))
            ++run;
        variables[name] = std::to_string(run);
        surrounded = surrounded && run > 0;
    };
    count("up", 0, -1, longestRun);
    count("down", 0, 1, longestRun);
    count("left", -1, 0, longestRun);
    count("right", 1, 0, longestRun);
    count("nw", -1, -1, 1);
    count("ne", 1, -1, 1);
    count("sw", -1, 1, 1);
    count("se", 1, 1, 1);
    // Edges have no variants: every one would cost a tile for each shape of edge.
    variables["seed"] = std::to_string(surrounded ? scatter(cell.x, cell.y, 0) % use.design->variants : 0);
    return variables;
}

const std::vector<Tile>& tilesOf(const Use& use, const Variables& variables, TileSheet& sheet) {
    try {
        return sheet.tilesOf(*use.design, variables);
    } catch (const SourceError& error) {
        use.entry.fail("in \"" + use.design->name + "\": " + error.what());
    }
}

LayerIndex layerFor(Footing footing) {
    return footing == Footing::wall ? wallLayer : footing == Footing::floor ? ornamentLayer : foregroundLayer;
}

/// The pictures of a level's cells while things are still being stacked on them.
class Stacks {
public:
    Stacks(const Level& level, TileSheet& sheet) : level_(level), sheet_(sheet) {}

    void layGround();
    void layScenery();
    /// Only where nothing else lies, since every new combination would cost a tile.
    void strewBareGround();
    /// Any tile on the wall layer closes its cell, so a clear one serves where there is nothing to show.
    void closeWalls();
    TileLayers numbered();

private:
    Picture& stack(LayerIndex layer, Cell cell) {
        return stacks_.try_emplace({layer, cell.y * level_.width + cell.x}, tileSize, tileSize).first->second;
    }

    const Level& level_;
    TileSheet& sheet_;
    std::map<std::pair<LayerIndex, int>, Picture> stacks_;
};

void Stacks::layGround() {
    const DesignAt groundAt = [&](Cell cell) {
        return level_.grounds[std::clamp(cell.y, 0, level_.height - 1)][cell.x].design;
    };
    plotRect({0, 0, level_.width, level_.height}, [&](int x, int y) {
        const Use& use = level_.grounds[y][x];
        for (const Tile& tile : tilesOf(use, withNeighbours(level_, use, {x, y}, groundAt), sheet_))
            stack(groundLayer, {x, y}) = tile.picture;
    });
}

void Stacks::layScenery() {
    const DesignAt sceneryAt = [&](Cell cell) -> const Design* {
        const auto found = std::ranges::find(level_.scenery, cell, &Scenery::topLeft);
        return found == level_.scenery.end() ? nullptr : found->use.design;
    };
    for (const auto& [use, topLeft] : level_.scenery) {
        const Design& design = *use.design;
        const bool fence = design.kind == Design::Kind::fence;
        const Variables variables = fence ? withNeighbours(level_, use, topLeft, sceneryAt) : use.arguments;
        for (const Tile& tile : tilesOf(use, variables, sheet_)) {
            const Cell cell{topLeft.x + tile.column, topLeft.y + tile.row};
            if (level_.contains(cell))
                stack(layerFor(design.footing(tile.column, tile.row)), cell).draw(tile.picture, 0, 0);
        }
    }
}

void Stacks::strewBareGround() {
    const int seed = std::accumulate(level_.name.begin(), level_.name.end(), 0);
    plotRect({0, 0, level_.width, level_.height}, [&](int x, int y) {
        const std::vector<std::string>& names = level_.grounds[y][x].design->strewn;
        const unsigned chance = scatter(x, y, seed);
        const int index = y * level_.width + x;
        const bool bare = !stacks_.contains({ornamentLayer, index}) && !stacks_.contains({wallLayer, index});
        if (names.empty() || !bare || chance % strewnRarity != 0)
            return;
        const std::string& name = names[chance / strewnRarity % names.size()];
        const Design* decal = level_.tileset->find(name);
        if (!decal)
            level_.failAt({x, y}, "the ground is strewn with \"" + name + "\", which is not in the tileset");
        for (const Tile& tile : sheet_.tilesOf(*decal, {}))
            stack(ornamentLayer, {x, y}).draw(tile.picture, 0, 0);
    });
}

void Stacks::closeWalls() {
    for (const Cell cell : level_.walls())
        stack(wallLayer, cell);
}

TileLayers Stacks::numbered() {
    TileLayers layers;
    layers.fill(std::vector<int>(static_cast<std::size_t>(level_.width) * level_.height));
    for (const auto& [place, picture] : stacks_)
        layers[place.first][place.second] = sheet_.add(picture);
    return layers;
}

} // namespace

TileLayers layTiles(const Level& level, TileSheet& sheet) {
    Stacks stacks(level, sheet);
    stacks.layGround();
    stacks.layScenery();
    stacks.strewBareGround();
    stacks.closeWalls();
    return stacks.numbered();
}

} // namespace assetc
