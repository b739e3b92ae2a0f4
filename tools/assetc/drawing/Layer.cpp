/*
 * Draws on a picture while tracking the rectangle that holds everything drawn. Blending is what
 * widens that rectangle, and the other operations walk it instead of the whole picture. Setting a
 * pixel directly leaves it alone, so that suits only pixels already inside.
 */
#include "assetc/drawing/Layer.h"

#include <algorithm>

namespace assetc {

void Layer::blend(int x, int y, Colour colour) {
    if (colour.a == 0 || !picture_.contains(x, y))
        return;
    picture_.blend(x, y, colour);
    left_ = std::min(left_, x);
    top_ = std::min(top_, y);
    right_ = std::max(right_, x + 1);
    bottom_ = std::max(bottom_, y + 1);
}

// The right and bottom bounds lie one past the last pixel: a lone pixel at (3, 5) gives a size of
// 1 by 1.
Area Layer::used(int margin) const {
    return {left_ - margin, top_ - margin, right_ - left_ + 2 * margin, bottom_ - top_ + 2 * margin};
}

void Layer::shade(int x, int y, int steps) {
    picture_.set(x, y, shaded(picture_.at(x, y), steps));
}

void Layer::add(const Layer& layer) {
    plotRect(layer.used(), [&](int x, int y) { blend(x, y, layer.picture_.at(x, y)); });
}

void Layer::addInside(const Layer& layer) {
    plotRect(layer.used(), [&](int x, int y) {
        if (opaque(x, y))
            blend(x, y, layer.picture_.at(x, y));
    });
}

void Layer::addBehind(const Layer& layer) {
    plotRect(layer.used(), [&](int x, int y) {
        const Colour front = picture_.at(x, y);
        // The pixel is cleared first, or the front colour would be mixed in twice; blend() then
        // widens the bounds.
        picture_.set(x, y, {});
        blend(x, y, front.over(layer.picture_.at(x, y)));
    });
}

void Layer::addFlipped(const Layer& layer, int doubledAxis) {
    // The 1 is there because pixels have width: with a doubled axis of 16, column 0 lands on 15.
    plotRect(layer.used(), [&](int x, int y) { blend(doubledAxis - 1 - x, y, layer.picture_.at(x, y)); });
}

void Layer::erase(const Layer& layer) {
    plotRect(layer.used(), [&](int x, int y) {
        if (layer.picture_.at(x, y).a != 0)
            picture_.set(x, y, {});
    });
}

void Layer::outline(Colour colour) {
    // The rim is gathered before it is drawn, as a fresh opaque rim pixel would otherwise make its
    // neighbours part of the rim.
    std::vector<std::pair<int, int>> rim;
    plotRect(used(1), [&](int x, int y) {
        if (!opaque(x, y) && (opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1)))
            rim.emplace_back(x, y);
    });
    for (const auto& [x, y] : rim)
        blend(x, y, colour);
}

void Layer::shadow(int across, int down, Colour colour) {
    Layer cast(picture_.width(), picture_.height());
    plotRect(used(), [&](int x, int y) {
        if (opaque(x, y))
            cast.blend(x + across, y + down, colour);
    });
    addBehind(cast);
}

void Layer::bevel(int depth) {
    plotRect(used(), [&](int x, int y) {
        if (!opaque(x, y))
            return;
        // Shading keeps the alpha, so these tests hold while pixels change. Darkness wins on thin
        // shapes, and the lit edge is narrower: depth 3 darkens 3 pixels and lights 2.
        if (!opaque(x + depth, y) || !opaque(x, y + depth) || !opaque(x + depth, y + depth))
            shade(x, y, -1);
        else if (!opaque(x - (depth + 1) / 2, y) || !opaque(x, y - (depth + 1) / 2))
            shade(x, y, 1);
    });
}

void Layer::round() {
    for (int y = top_; y < bottom_; ++y) {
        for (int start = left_; start < right_; ++start) {
            int end = start;
            while (opaque(end, y))
                ++end;
            for (int x = start; x < end; ++x) {
                // Measures to the pixel's middle: in a run of 10 the values are 5, 15, up to 95,
                // so pixels 1 and 2 are lit and the last is darkest.
                const int percent = (200 * (x - start) + 100) / (2 * (end - start));
                shade(x, y, percent > 86 ? -2 : percent > 64 ? -1 : percent > 10 && percent < 34 ? 1 : 0);
            }
            start = end;
        }
    }
}

void Layer::recolour(Colour from, Colour to) {
    plotRect(used(), [&](int x, int y) {
        if (picture_.at(x, y) == from)
            picture_.set(x, y, to);
    });
}

} // namespace assetc
