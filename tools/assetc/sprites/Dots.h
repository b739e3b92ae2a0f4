#pragma once

#include "assetc/Picture.h"
#include "assetc/drawing/shapes.h"

namespace assetc {

struct Spot {
    int x = 0;
    int y = 0;
    Spot operator+(Spot other) const { return {x + other.x, y + other.y}; }
};

struct Dot {
    Spot spot;
    Colour colour;
};

/// A shape as a list of pixels, later ones on top. The thousands of character frames are made of small shapes,
/// which this form moves and outlines without visiting the empty space around them.
using Dots = std::vector<Dot>;

Area boundsOf(const Dots& dots);
Dots moved(Dots dots, Spot by);
/// Turned clockwise about the corner (0, 0).
Dots turned(const Dots& dots, int degrees);
/// Every neighbour of every dot: an outline once the shape itself is painted over it.
Dots outlineOf(const Dots& dots, Colour colour);
void paintDots(Picture& picture, const Dots& dots);

/// Shapes laid over each other on a square sheet.
class DotSheet {
public:
    explicit DotSheet(int size) : picture_(size, size) {}

    void cover(const Dots& dots);
    /// Blends a colour over what is there already, once for each spot however often it is listed.
    void tint(Dots dots);
    Dots dots() const;

private:
    Picture picture_;
    std::vector<Spot> painted_;
};

} // namespace assetc
