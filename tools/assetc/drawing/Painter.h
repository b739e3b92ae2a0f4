#pragma once

#include "assetc/Palette.h"

#include <span>

namespace assetc {

/// The sheet that a drawing is made on.
struct Canvas {
    int width = 0;
    int height = 0;
    /// Where the drawing's (0, 0) lies on the sheet.
    int originX = 0;
    int originY = 0;
    /// Variables, each as the word that it stands for ("3", "coral-1"). `w` and `h` are the sheet's size unless
    /// they are given here.
    std::map<std::string, std::string> variables;
};

/// Turns lines of the drawing language (docs/drawing.md) into pictures. A copy knows the same pieces; the palette
/// must outlive both.
class Painter {
public:
    explicit Painter(const Palette& palette) : palette_(&palette) {}

    /// Learns a "piece NAME parameter=default ..." line, in place of any earlier piece of that name.
    void define(const SourceLine& piece);
    Picture draw(std::span<const SourceLine> lines, const Canvas& canvas) const;

private:
    const Palette* palette_;
    std::map<std::string, SourceLine> pieces_;
};

} // namespace assetc
