#pragma once

#include "assetc/drawing/Painter.h"
#include "assetc/sprites/Atlas.h"
#include "assetc/sprites/Cast.h"

namespace assetc {

/// The lines of every sprite source (docs/sprites.md), which share their parts, moves and pieces. The palette must
/// outlive it, and it must outlive the sets that it draws.
class SpriteSources {
public:
    SpriteSources(std::vector<SourceLine> lines, const Palette& palette);
    SpriteSources(const SpriteSources&) = delete;

    /// The characters' strips and then the drawn sets, of those whose names begin with `prefix`.
    std::vector<FrameSet> draw(std::string_view prefix = "") const;

private:
    FrameSet drawSet(const SourceLine& line) const;

    std::vector<SourceLine> lines_;
    Cast cast_;
    Painter painter_;
};

} // namespace assetc
