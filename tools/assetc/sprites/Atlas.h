#pragma once

#include "assetc/Picture.h"
#include "assetc/SourceLine.h"
#include "assetc/drawing/shapes.h"

namespace assetc {

/// The smallest box that holds every pixel that is not clear; for a clear picture, the first pixel of `full`.
Area paintedBox(const Picture& picture, Area full);

/// A picture and its place inside the full size of its set, which it may overhang.
struct Frame {
    Picture picture;
    int offsetX = 0;
    int offsetY = 0;
};

/// The part `kept` of a canvas on which the set's full size lies at `full`.
Frame cutFrame(const Picture& canvas, Area kept, Area full);

/// The frames that the game finds under one name.
struct FrameSet {
    std::string name;
    int fullWidth = 0;
    int fullHeight = 0;
    std::vector<Frame> frames;
    const SourceLine* source = nullptr;
};

/// The game looks sets up by prefix, so this fails where one set's name begins another's.
void checkNames(const std::vector<FrameSet>& sets);

/// Kinds of unit must tell apart in every pose, so this fails where two characters have a frame in common.
void checkCharactersDiffer(const std::vector<FrameSet>& sets);

/// The list finds each frame both in the picture, for clips and for people, and in `pixels`, where it is compressed
/// by itself so that the game can unpack it alone.
struct Atlas {
    Picture picture;
    std::string pixels;
    std::string xml;
};

/// Packs the frames, equal pictures once, and names them after their set with a four-digit number.
Atlas packAtlas(const std::vector<FrameSet>& sets);

} // namespace assetc
