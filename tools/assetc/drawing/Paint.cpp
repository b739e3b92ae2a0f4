/*
 * Gives the colour of a fill at one pixel. A pattern is a function that sorts a pixel into a tone
 * from its position in a repeating cell, and the paint then turns the tone into a colour. Nothing
 * is remembered between pixels: irregularity comes from a hash of cell and seed, so the pixels of
 * one cell agree and the same drawing comes out each time.
 */
#include "assetc/drawing/Paint.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace assetc {
namespace {

enum class Tone { base, second, light, faintLight, faintDark };

/// A pixel of a pattern whose cells measure `w` by `h`.
struct Sample {
    int x, y, w, h, seed;

    int row() const { return y / h; }
    /// Every other row is shifted by half a cell.
    int staggeredX() const { return x + row() % 2 * (w / 2); }
    // Wrapping at 32 before dividing keeps a shifted cell whole across the seam: at width 8 on a
    // shifted row, columns 28 to 31 and 0 to 3 both fall in cell 0.
    unsigned cellChance(int cellX) const { return scatter(cellX % 32 / w, y % 32 / h, seed); }
};

// About one cell in seven comes out lighter and one in seven darker.
Tone weathered(unsigned chance) {
    return chance % 7 == 0 ? Tone::faintLight : chance % 7 == 1 ? Tone::faintDark : Tone::base;
}

Tone either(bool second) {
    return second ? Tone::second : Tone::base;
}

Tone brick(const Sample& s) {
    const bool joint = s.y % s.h == s.h - 1 || s.staggeredX() % s.w == s.w - 1;
    return joint ? Tone::second : weathered(s.cellChance(s.staggeredX()));
}

Tone tiles(const Sample& s) {
    return s.y % s.h == s.h - 1 || s.x % s.w == s.w - 1 ? Tone::second : weathered(s.cellChance(s.x));
}

Tone shingle(const Sample& s) {
    const int x = s.staggeredX() % s.w;
    const int y = s.y % s.h;
    // The two extra pixels in the row above the bottom line round off the shingle's lower corners.
    if (y == s.h - 1 || x == s.w - 1 || (y == s.h - 2 && (x == 0 || x == s.w - 2)))
        return Tone::second;
    return y == 0 ? Tone::faintLight : weathered(s.cellChance(s.staggeredX()));
}

Tone ribs(const Sample& s) {
    if (s.x % s.w == s.w - 1)
        return Tone::second;
    return s.y % s.h == s.h - 1 ? Tone::faintDark : s.x % s.w == 0 ? Tone::light : Tone::base;
}

Tone plank(const Sample& s) {
    // The board ends move 12 pixels with each row. After 8 rows that makes 96, three times 32, so
    // the default size still repeats.
    if (s.y % s.h == s.h - 1 || (s.x + s.row() % 8 * 12) % s.w == 0)
        return Tone::second;
    return weathered(scatter(0, s.y % 32 / s.h, s.seed));
}

Tone speckle(const Sample& s) {
    // Here the width sets how rare the specks are: 12 gives one pixel in 24 of each kind.
    const unsigned chance = scatter(s.x % 32, s.y % 32 / s.h, s.seed) % (2U * s.w);
    return chance == 0 ? Tone::second : chance == 1 ? Tone::faintLight : Tone::base;
}

Tone waves(const Sample& s) {
    // Each row of waves is pushed sideways by 0 to 4 pixels, so the crests do not line up.
    const int x = (s.staggeredX() + static_cast<int>(scatter(0, s.y % 32 / s.h, s.seed) % 5)) % s.w;
    // The ends of the crest sit one pixel lower than its middle, which makes an arc.
    const int crest = x == 0 || x == 5 ? 2 : 1;
    if (x < 6 && s.y % s.h == crest)
        return Tone::light;
    return x > 1 && x < 9 && s.y % s.h == 3 ? Tone::faintDark : Tone::base;
}

Tone leaves(const Sample& s) {
    const unsigned chance = s.cellChance(s.staggeredX());
    // A leaf is three columns wide and starts at column 0 or 1 of its cell; one cell in five or so
    // stays empty.
    const int x = s.staggeredX() % s.w - static_cast<int>(chance % 2);
    const int y = s.y % s.h;
    if (chance % 5 == 0 || x < 0 || x > 2)
        return Tone::base;
    if (y == (x == 1 ? 0 : 1) && chance % 3 != 0)
        return Tone::light;
    return y == (x == 1 ? 3 : 2) ? Tone::second : Tone::base;
}

} // namespace

struct Pattern {
    std::string_view name;
    int width;
    int height;
    Tone (*tone)(const Sample&);
};

const Pattern* findPattern(std::string_view name) {
    // Being static, the table outlives the call, so a Paint can keep the pointer.
    static constexpr std::array<Pattern, 13> patterns{{
        {"brick", 8, 4, brick},
        {"tiles", 8, 8, tiles},
        {"shingle", 8, 4, shingle},
        {"ribs", 4, 8, ribs},
        {"plank", 32, 4, plank},
        {"speckle", 12, 1, speckle},
        {"waves", 16, 8, waves},
        {"leaves", 4, 4, leaves},
        {"dither", 1, 1, [](const Sample& s) { return either((s.x / s.w + s.y / s.h) % 2 == 1); }},
        {"stripes", 4, 1, [](const Sample& s) { return either(s.x / s.w % 2 == 1); }},
        {"bands", 4, 1, [](const Sample& s) { return either(s.y % s.w < s.h); }},
        {"slant", 4, 1, [](const Sample& s) { return either((s.x + s.y) / s.w % 2 == 1); }},
        {"lattice", 4, 1, [](const Sample& s) { return either((s.x + s.y) % s.w == 0 || (s.x - s.y) % s.w == 0); }},
    }};
    const auto* found = std::ranges::find(patterns, name, &Pattern::name);
    return found == patterns.end() ? nullptr : found;
}

Colour Paint::at(int x, int y, int seed) const {
    if (!pattern)
        return colour;
    // One given size replaces the width alone. Patterns divide by these sizes, so neither may be
    // 0.
    const int width = sizes.empty() ? pattern->width : sizes[0];
    const int height = sizes.size() < 2 ? pattern->height : sizes[1];
    // Tinting would raise the opacity of a translucent colour, so such a colour stays as it is.
    const auto tinted = [&](Colour tint) { return colour.a == 255 ? tint.over(colour) : colour; };
    switch (pattern->tone({x, y, width, height, seed})) {
    case Tone::second:
        return second ? *second : shaded(colour, -1);
    case Tone::light:
        return shaded(colour, 1);
    case Tone::faintLight:
        return tinted({255, 248, 220, 22});
    case Tone::faintDark:
        return tinted({30, 20, 60, 16});
    case Tone::base:
        break;
    }
    return colour;
}

Colour shaded(Colour colour, int steps) {
    constexpr Colour light{255, 248, 220, 48};
    constexpr Colour shadow{30, 20, 60, 42};
    const std::uint8_t opacity = colour.a;
    // The mixing is done at full opacity and the old alpha put back, so shading cannot change a
    // shape's outline. A clear pixel stays clear.
    colour.a = 255;
    for (int step = 0; step < std::abs(steps); ++step)
        colour = (steps > 0 ? light : shadow).over(colour);
    colour.a = opacity;
    return opacity == 0 ? Colour{} : colour;
}

unsigned scatter(int x, int y, int seed) {
    // Unsigned arithmetic wraps by definition. The added 1 keeps position (0, 0) with seed 0 from
    // giving 0.
    unsigned value = static_cast<unsigned>(x) * 0x9e3779b1U + static_cast<unsigned>(y) * 0x85ebca77U +
                     static_cast<unsigned>(seed + 1) * 0xc2b2ae3dU;
    // Multiplying carries bits only upwards; the shifts bring them back down, where the callers'
    // small remainders look.
    value = (value ^ value >> 15) * 0x2c1b3c6dU;
    value = (value ^ value >> 12) * 0x297a2d39U;
    return value ^ value >> 15;
}

} // namespace assetc
