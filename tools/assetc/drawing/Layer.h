#pragma once

#include "assetc/drawing/Paint.h"
#include "assetc/drawing/shapes.h"

namespace assetc {

/// A picture being drawn, with the finishes that act on everything on it so far. Finishes take the shape of
/// the opaque pixels, so shadows and glows get no outline.
class Layer {
public:
    Layer(int width, int height) : picture_(width, height), left_(width), top_(height) {}

    const Picture& picture() const { return picture_; }
    void blend(int x, int y, Colour colour);

    void add(const Layer& layer);
    /// Adds a layer only where this one is opaque.
    void addInside(const Layer& layer);
    void addBehind(const Layer& layer);
    /// Adds a layer turned over about the vertical line at `doubledAxis` / 2.
    void addFlipped(const Layer& layer, int doubledAxis);
    void erase(const Layer& layer);

    void outline(Colour colour);
    void shadow(int across, int down, Colour colour);
    /// Lights the top left edges and darkens those at the bottom right.
    void bevel(int depth);
    /// Shades each row as the side of a cylinder.
    void round();
    void recolour(Colour from, Colour to);

private:
    bool opaque(int x, int y) const { return picture_.at(x, y).a == 255; }
    void shade(int x, int y, int steps);
    /// Holds every pixel drawn, and `margin` more on each side.
    Area used(int margin = 0) const;

    Picture picture_;
    int left_ = 0;
    int top_ = 0;
    int right_ = 0;
    int bottom_ = 0;
};

} // namespace assetc
