#pragma once

#include "platform/overlay/TextField.h"
#include "platform/overlay/internal/Artwork.h"
#include "platform/overlay/internal/RichText.h"

#include <pango/pango.h>

namespace platform::overlay {

/// A text broken into lines and placed in its field's box. Its measures are the same at every screen scale.
class TextLayout : public Artwork {
public:
    TextLayout(RichText text, const TextStyle& style, Point box, double scroll);

    double width() const { return width_ * scale_; }
    double height() const { return height_ * scale_; }
    /// Just after the last character.
    Rect caret() const;

    Rect extent() const override;
    void paint(cairo_t* context) const override;

private:
    /// In the layout's own units, before it is shrunk.
    struct Line {
        PangoLayoutLine* line;
        double width;
        double baseline;
    };

    void applyEmphasis();
    void breakLines();
    void shrinkToFit();
    double largestSizeIn(const PangoLayoutLine& line) const;
    Point originOf(const Line& line) const;
    Rgb colourAt(std::size_t offset) const;
    void paintOutline(cairo_t* context, double drop) const;

    RichText text_;
    TextStyle style_;
    Point box_;
    double scroll_;
    std::unique_ptr<PangoLayout, void (*)(gpointer)> layout_;
    std::vector<Line> lines_;
    double scale_ = 1;
    double width_ = 0;
    double height_ = 0;
};

} // namespace platform::overlay
