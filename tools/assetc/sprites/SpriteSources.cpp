/*
 * Turns the lines of the sprite sources into sets of frames. The constructor reads the cast from
 * them, hands the pieces to the painter and rejects unknown keywords, so drawing starts with the
 * pieces defined. Characters are then drawn as strips, and each "set" line frame by frame on a
 * canvas larger than the set, from which the painted part is cut.
 */
#include "assetc/sprites/SpriteSources.h"

#include "assetc/sprites/figure.h"

#include <fmt/core.h>

namespace assetc {
namespace {

/// How far a drawing may overhang its set's full size.
constexpr int overhang = 80;

// Paint on the outermost row or column means that the drawing used up the whole overhang and may
// go on beyond it.
bool touchesEdge(const Area& area, const Picture& picture) {
    return area.x == 0 || area.y == 0 || area.x + area.width == picture.width() ||
           area.y + area.height == picture.height();
}

} // namespace

// Members are initialised in the order of their declaration, so lines_ is filled before readCast
// reads it. The parameter has been moved from by then, which is why the body goes through lines_.
SpriteSources::SpriteSources(std::vector<SourceLine> lines, const Palette& palette)
    : lines_(std::move(lines)), cast_(readCast(lines_, palette)), painter_(palette) {
    for (const SourceLine& line : lines_) {
        if (line.word(0) == "piece")
            painter_.define(line);
        else if (line.word(0) != "set" && !isCastKeyword(line.word(0)))
            line.fail(fmt::format("a sprite source has no \"{}\" lines", line.word(0)));
    }
}

std::vector<FrameSet> SpriteSources::draw(std::string_view prefix) const {
    std::vector<FrameSet> sets;
    for (const Character& character : cast_.characters)
        if (character.name.starts_with(prefix))
            for (FrameSet& strip : drawStrips(cast_, character))
                sets.push_back(std::move(strip));
    for (const SourceLine& line : lines_)
        if (line.word(0) == "set" && line.word(1).starts_with(prefix))
            sets.push_back(drawSet(line));
    return sets;
}

/// The line reads "set NAME FRAMES WIDTH HEIGHT ORIGIN-X ORIGIN-Y".
FrameSet SpriteSources::drawSet(const SourceLine& line) const {
    // The set keeps a pointer to its line, which lives in lines_.
    FrameSet set{line.word(1), line.integer(3), line.integer(4), {}, &line};
    const int frames = line.integer(2);
    if (frames < 1 || set.fullWidth < 1 || set.fullHeight < 1)
        line.fail("a set needs at least one frame of at least one pixel");

    const Area full{overhang, overhang, set.fullWidth, set.fullHeight};
    // A set of 32 by 48 gets a canvas of 192 by 208, and an origin of 16 across lies at column 96.
    Canvas canvas{full.width + 2 * overhang,
                  full.height + 2 * overhang,
                  overhang + line.integer(5),
                  overhang + line.integer(6),
                  {{"w", line.word(3)}, {"h", line.word(4)}}};
    for (int frame = 0; frame < frames; ++frame) {
        // Pieces see the frame as "t", counted from 0, whereas the error below counts from 1.
        canvas.variables["t"] = std::to_string(frame);
        const Picture picture = painter_.draw(line.children, canvas);
        const Area painted = paintedBox(picture, full);
        if (touchesEdge(painted, picture))
            line.fail(fmt::format("frame {} overhangs the set's size by {} pixels or more", frame + 1, overhang));
        set.frames.push_back(cutFrame(picture, painted, full));
    }
    return set;
}

} // namespace assetc
