/*
 * Lays out styled text with Pango and paints it with Cairo. The constructor sets font, text and
 * emphasis before it breaks the lines, once or, for text that must shrink, again at ever smaller
 * scales until it fits. Line widths, baselines and `height_` are in units before scaling; `scale_`
 * is applied when painting and when the caret or extent is reported. The entries of `lines_` point
 * into the Pango layout, so whatever changes the layout has to be followed by `breakLines`.
 */
#include "platform/overlay/internal/TextLayout.h"

#include "platform/overlay/internal/Canvas.h"

#include <pango/pangocairo.h>

namespace platform::overlay {
namespace {

/// As shares of the font size. Lines are centred on their capitals, which suits both fonts better than their
/// own line metrics do.
constexpr double lineHeight = 1.2;
constexpr double capitalHeight = 0.7;

constexpr double smallestShrink = 0.3;
constexpr double shrinkStep = 0.94;

PangoContext* sharedContext() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        // Hinting would fit glyphs and their widths to the pixel grid of one size. Without it, and
        // with unrounded positions, the text keeps its proportions when it is scaled.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, false);
        return made;
    }();
    return context;
}

void setFont(PangoLayout* layout, const TextStyle& style) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, style.font == Font::display ? "League Spartan" : "DejaVu Sans");
    pango_font_description_set_weight(font, style.font == Font::body ? PANGO_WEIGHT_NORMAL : PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

PangoAttribute* colourAttribute(Rgb colour) {
    // Pango wants 16 bits to a channel, and 255 * 257 is exactly 65535.
    const auto channel = [&](int shift) { return static_cast<guint16>((colour >> shift & 255) * 257); };
    return pango_attr_foreground_new(channel(16), channel(8), channel(0));
}

} // namespace

TextLayout::TextLayout(RichText text, const TextStyle& style, Point box, double scroll)
    : text_(std::move(text)), style_(style), box_(box), scroll_(scroll),
      layout_(pango_layout_new(sharedContext()), g_object_unref) {
    setFont(layout_.get(), style_);
    gchar* valid = g_utf8_make_valid(text_.text.c_str(), -1);
    pango_layout_set_text(layout_.get(), valid, -1);
    g_free(valid);
    pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
    applyEmphasis();
    if (style_.overflow == Overflow::shrink)
        shrinkToFit();
    else
        breakLines();
}

void TextLayout::applyEmphasis() {
    PangoAttrList* attributes = pango_attr_list_new();
    // Keeps Pango from adding a hyphen where it breaks inside a word. An attribute without indexes
    // holds for the whole text.
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
    for (const RichText::Span& span : text_.spans) {
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = static_cast<guint>(span.start);
            attribute->end_index = static_cast<guint>(span.end);
            // The list takes ownership of the attribute, so it is not freed here.
            pango_attr_list_insert(attributes, attribute);
        };
        if (span.emphasis.colour)
            add(colourAttribute(*span.emphasis.colour));
        if (span.emphasis.size)
            add(pango_attr_size_new_absolute(pango_units_from_double(*span.emphasis.size)));
        if (span.emphasis.bold)
            add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
        if (span.emphasis.italic)
            add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    }
    pango_layout_set_attributes(layout_.get(), attributes);
    pango_attr_list_unref(attributes);
}

void TextLayout::breakLines() {
    // The box is converted to units before scaling: at scale 0.5 a box of 100 has room for lines
    // of 200. A width of -1 turns wrapping off.
    pango_layout_set_width(layout_.get(), style_.wrap ? pango_units_from_double(box_.x / scale_) : -1);
    lines_.clear();
    width_ = height_ = 0;
    for (GSList* entry = pango_layout_get_lines_readonly(layout_.get()); entry; entry = entry->next) {
        auto* line = static_cast<PangoLayoutLine*>(entry->data);
        PangoRectangle logical;
        pango_layout_line_get_extents(line, nullptr, &logical);
        const double size = largestSizeIn(*line);
        // At size 20 a line is 24 high and its baseline lies at 19. The capitals, 14 high, then
        // reach from 5 to 19, with 5 left above and below.
        lines_.push_back(
            {line, pango_units_to_double(logical.width), height_ + size * (lineHeight + capitalHeight) / 2});
        width_ = std::max(width_, lines_.back().width);
        height_ += size * lineHeight;
    }
}

void TextLayout::shrinkToFit() {
    // Words stay whole here. One that is too long makes its line wider than the box, which the
    // loop answers by shrinking.
    pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD);
    breakLines();
    // The blank above the first line and below the last may stick out.
    const double spare = style_.size * (lineHeight - 1);
    // Lines are broken again at each step, because smaller text fits more words on a line and may
    // need fewer lines.
    while ((width() > box_.x || (height_ - spare) * scale_ > box_.y + 0.01) && scale_ > smallestShrink) {
        scale_ *= shrinkStep;
        breakLines();
    }
    // At the smallest step a long word may still stick out. The line breaks are kept and the scale
    // is set so that the widest line just fills the box.
    if (width() > box_.x && box_.x > 0)
        scale_ = box_.x / width_;
}

double TextLayout::largestSizeIn(const PangoLayoutLine& line) const {
    const auto start = static_cast<std::size_t>(line.start_index);
    double size = 0;
    // Takes part if the span overlaps the line by at least a byte. An empty line overlaps none and
    // gets the size of the style.
    for (const RichText::Span& span : text_.spans)
        if (span.start < start + line.length && span.end > start)
            size = std::max(size, span.emphasis.size.value_or(style_.size));
    return size > 0 ? size : style_.size;
}

// Gives the start of the baseline in units before scaling. For centred text in a box of 200 at
// scale 0.5, a line of 100 starts at (400 - 100) / 2 = 150, which is 75 once scaled, with 75 left
// on the other side too.
Point TextLayout::originOf(const Line& line) const {
    const double share = style_.align == Align::left ? 0 : style_.align == Align::centre ? 0.5 : 1;
    const bool centred = style_.centreVertically && style_.overflow == Overflow::shrink;
    const double top = centred ? (box_.y - height()) / 2 : -scroll_;
    return {(box_.x / scale_ - line.width) * share, top / scale_ + line.baseline};
}

Rect TextLayout::caret() const {
    // There is a last line even for empty text, since Pango gives an empty layout one line.
    const Point origin = originOf(lines_.back());
    return Matrix{scale_, 0, 0, scale_}.apply(
        Rect{origin.x + lines_.back().width + 1, origin.y - style_.size * 0.85, style_.size / 12, style_.size});
}

Rect TextLayout::extent() const {
    // Scrolled text reports its box and not its ink, so the extent stays the same whatever the
    // text or scroll position.
    if (style_.overflow == Overflow::scroll)
        return {-2, 0, box_.x + 4, box_.y};
    Rect box;
    for (const Line& line : lines_) {
        PangoRectangle ink;
        pango_layout_line_get_extents(line.line, &ink, nullptr);
        const Point origin = originOf(line);
        box = box.united({origin.x + pango_units_to_double(ink.x), origin.y + pango_units_to_double(ink.y),
                          pango_units_to_double(ink.width), pango_units_to_double(ink.height)});
    }
    return inflated(Matrix{scale_, 0, 0, scale_}.apply(box), style_.outline + style_.shadow + 1);
}

void TextLayout::paint(cairo_t* context) const {
    cairo_scale(context, scale_, scale_);
    // Painted from back to front: the shadow, the outline, then the letters over both.
    if (style_.shadow > 0)
        paintOutline(context, style_.shadow);
    if (style_.outline > 0)
        paintOutline(context, 0);
    // Filled as outlines, because Cairo puts ready-made glyphs on whole pixels, which spaces small text unevenly.
    for (const Line& line : lines_) {
        Point pen = originOf(line);
        for (GSList* entry = line.line->runs; entry; entry = entry->next) {
            const auto* run = static_cast<PangoGlyphItem*>(entry->data);
            cairo_move_to(context, pen.x, pen.y);
            pango_cairo_glyph_string_path(context, run->item->analysis.font, run->glyphs);
            setColour(context, colourAt(run->item->offset));
            cairo_fill(context);
            pen.x += pango_units_to_double(pango_glyph_string_get_width(run->glyphs));
        }
    }
}

Rgb TextLayout::colourAt(std::size_t offset) const {
    // Relies on the spans being in order. With spans that end at 5 and 9, offset 5 finds the
    // second, because `end` is exclusive.
    const auto span = std::ranges::upper_bound(text_.spans, offset, {}, &RichText::Span::end);
    return span == text_.spans.end() ? style_.colour : span->emphasis.colour.value_or(style_.colour);
}

void TextLayout::paintOutline(cairo_t* context, double drop) const {
    // The paths of all lines are gathered first and stroked together, so no outline is painted
    // over a neighbouring line's letters.
    for (const Line& line : lines_) {
        const Point origin = originOf(line);
        cairo_move_to(context, origin.x, origin.y + drop);
        pango_cairo_layout_line_path(context, line.line);
    }
    setColour(context, style_.outlineColour);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    // A stroke lies half on each side of the edge, so twice the width leaves the full outline
    // outside the letter.
    cairo_set_line_width(context, style_.outline * 2);
    cairo_stroke_preserve(context);
    cairo_fill(context);
}

} // namespace platform::overlay
