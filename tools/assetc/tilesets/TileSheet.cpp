/*
 * Collects the tiles of a tileset, numbers them and draws them in rows on a square picture.
 */
#include "assetc/tilesets/TileSheet.h"

namespace assetc {

const std::vector<Tile>& TileSheet::tilesOf(const Design& design, const Variables& variables) {
    const auto [entry, isNew] = drawn_.try_emplace({design.name, variables});
    // Map entries stay in place as others are added, so references handed out earlier remain
    // valid.
    if (isNew)
        entry->second = drawTiles(design, variables);
    return entry->second;
}

int TileSheet::add(const Picture& tile) {
    // Tiles A, B and A again get 1, 2 and 1.
    const auto [entry, isNew] = numbers_.try_emplace(tile, count() + 1);
    if (isNew)
        tiles_.push_back(&entry->first);
    return entry->second;
}

void TileSheet::addCatalogue() {
    for (const std::string& name : tileset_.catalogue())
        for (const Tile& tile : tilesOf(*tileset_.find(name), {}))
            if (count() < capacity())
                add(tile.picture);
}

Picture TileSheet::picture() const {
    const int side = tileset_.side();
    Picture picture(side * tileSize, side * tileSize);
    // With a side of 8, index 10 goes to column 2 of row 1.
    for (int index = 0; index < count(); ++index)
        picture.draw(*tiles_[index], index % side * tileSize, index / side * tileSize);
    return picture;
}

} // namespace assetc
