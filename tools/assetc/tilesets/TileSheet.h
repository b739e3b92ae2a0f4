#pragma once

#include "assetc/tilesets/Tileset.h"

namespace assetc {

/// The picture of a tileset as it fills up. Identical tiles are stored once.
class TileSheet {
public:
    explicit TileSheet(const Tileset& tileset) : tileset_(tileset) {}

    /// A design's tiles, drawn only the first time that they are asked for.
    const std::vector<Tile>& tilesOf(const Design& design, const Variables& variables);
    /// The tile's number in a level, from 1. Numbers go on past the capacity; such tiles are not in the picture.
    int add(const Picture& tile);
    /// Fills the room that is left with the tileset's designs, for whoever opens a level in an editor.
    void addCatalogue();

    int count() const { return static_cast<int>(tiles_.size()); }
    int capacity() const { return tileset_.side() * tileset_.side(); }
    const Picture& tile(int number) const { return *tiles_[number - 1]; }
    Picture picture() const;

private:
    const Tileset& tileset_;
    std::map<std::pair<std::string, Variables>, std::vector<Tile>> drawn_;
    std::map<Picture, int> numbers_;
    std::vector<const Picture*> tiles_;
};

} // namespace assetc
