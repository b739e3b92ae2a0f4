/*
 * Builds the table from child nodes: one Graphics for the bands and column lines, then a text
 * field for each head. setColumns starts again from nothing each time, and the constructor calls
 * it without heads to get the bare bands.
 */
#include "platform/overlay/Grid.h"

#include "platform/overlay/Graphics.h"
#include "platform/overlay/TextField.h"

namespace platform::overlay {
namespace {

constexpr double rowHeight = 20;
constexpr Rgb light = 0xF6F0E0;

} // namespace

Grid::Grid(const Rect& box) : box_(box) {
    setColumns({});
}

void Grid::setColumns(const std::vector<std::string>& heads) {
    // This removes every child, including those that other code has added.
    removeChildren();
    const auto rules = Graphics::create();
    addChild(rules);
    rules->beginFill(light, 0.16);
    rules->drawRect({0, 0, box_.width, rowHeight}, 4);
    rules->beginFill(light, 0.05);
    // Shades every second row below the heads and cuts the last band to fit: a height of 90 gives
    // bands at 40 and 80, the second 10 high.
    for (int row = 2; row * rowHeight < box_.height; row += 2)
        rules->drawRect({0, row * rowHeight, box_.width, std::min(rowHeight, box_.height - row * rowHeight)});

    const TextStyle style{.font = Font::display,
                          .size = 12,
                          .colour = light,
                          .align = Align::centre,
                          .centreVertically = true,
                          .overflow = Overflow::shrink};
    rules->beginFill(light, 0.12);
    double left = 0;
    for (const std::string& head : heads) {
        const double columnWidth = box_.width / static_cast<double>(heads.size());
        const auto field = TextField::create(style, columnWidth, rowHeight);
        field->x = left;
        field->setText(head);
        addChild(field);
        // Lines go between columns, so the first has none at its left edge.
        if (left > 0)
            rules->drawRect({left, 0, 1, box_.height});
        left += columnWidth;
    }
}

} // namespace platform::overlay
