/*
 * Treats small shapes as lists of coloured pixels: it measures, shifts, turns and outlines them,
 * and stacks them on a sheet that remembers which spots it has filled. Turning goes through a
 * picture and back to a list, while the other shape functions work on the list alone. On the sheet
 * a layer's outline has to be tinted before the layer is covered, or the layer would be tinted as
 * well.
 */
#include "assetc/sprites/Dots.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetc {

Area boundsOf(const Dots& dots) {
    // minmax must not be given an empty range.
    if (dots.empty())
        return {};
    const auto [left, right] = std::ranges::minmax(dots, {}, [](const Dot& dot) { return dot.spot.x; });
    const auto [top, bottom] = std::ranges::minmax(dots, {}, [](const Dot& dot) { return dot.spot.y; });
    // Both ends count, so dots from x 3 to x 7 make a width of 5.
    return {left.spot.x, top.spot.y, right.spot.x - left.spot.x + 1, bottom.spot.y - top.spot.y + 1};
}

Dots moved(Dots dots, Spot by) {
    for (Dot& dot : dots)
        dot.spot = dot.spot + by;
    return dots;
}

Dots turned(const Dots& dots, int degrees) {
    if (degrees == 0 || dots.empty())
        return dots;
    const Area from = boundsOf(dots);
    Picture source(from.width, from.height);
    paintDots(source, moved(dots, {-from.x, -from.y}));

    const double cosine = std::cos(degrees * std::numbers::pi / 180);
    const double sine = std::sin(degrees * std::numbers::pi / 180);
    const double centreX = from.x + from.width / 2.0;
    const double centreY = from.y + from.height / 2.0;
    // Half the diagonal and 2 to spare for rounding: a box of 6 by 8 gives 5 + 2 = 7, so a square
    // of 14 around the turned centre.
    const int reach = static_cast<int>(std::hypot(from.width, from.height) / 2) + 2;
    const Area to{static_cast<int>(centreX * cosine - centreY * sine) - reach,
                  static_cast<int>(centreX * sine + centreY * cosine) - reach, 2 * reach, 2 * reach};

    // Each pixel of the result looks back into the source, so that no holes open.
    Dots result;
    plotRect(to, [&](int x, int y) {
        // The turn is undone at the pixel's centre. At 90 degrees, (0, 0) looks at floor(0.5) and
        // floor(-0.5), which is (0, -1).
        const int sourceX = static_cast<int>(std::floor((x + 0.5) * cosine + (y + 0.5) * sine));
        const int sourceY = static_cast<int>(std::floor((y + 0.5) * cosine - (x + 0.5) * sine));
        if (const Colour colour = source.at(sourceX - from.x, sourceY - from.y); colour.a != 0)
            result.push_back({{x, y}, colour});
    });
    return result;
}

Dots outlineOf(const Dots& dots, Colour colour) {
    Dots rim;
    rim.reserve(dots.size() * 4);
    for (const Dot& dot : dots)
        for (const Spot step : {Spot{-1, 0}, Spot{1, 0}, Spot{0, -1}, Spot{0, 1}})
            rim.push_back({dot.spot + step, colour});
    return rim;
}

void paintDots(Picture& picture, const Dots& dots) {
    for (const auto& [spot, colour] : dots)
        picture.set(spot.x, spot.y, colour);
}

void DotSheet::cover(const Dots& dots) {
    for (const auto& [spot, colour] : dots) {
        // A spot is listed when it first stops being clear, so a later opaque layer changes its
        // colour without listing it again.
        if (picture_.contains(spot.x, spot.y) && picture_.at(spot.x, spot.y).a == 0)
            painted_.push_back(spot);
        picture_.set(spot.x, spot.y, colour);
    }
}

void DotSheet::tint(Dots dots) {
    // The blends are all worked out before the first is painted, so a repeated spot gets the same
    // colour again. Clear spots stay clear, which keeps painted_ complete.
    for (Dot& dot : dots) {
        const Colour below = picture_.at(dot.spot.x, dot.spot.y);
        dot.colour = below.a == 0 ? below : dot.colour.over(below);
    }
    paintDots(picture_, dots);
}

Dots DotSheet::dots() const {
    Dots dots;
    for (const Spot spot : painted_)
        dots.push_back({spot, picture_.at(spot.x, spot.y)});
    return dots;
}

} // namespace assetc
