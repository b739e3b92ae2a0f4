#include "platform/overlay/internal/DrawList.h"

#include "platform/overlay/internal/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::overlay {
namespace {

SDL_Rect toSdl(const Rect& rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

bool isTranslation(const Matrix& matrix) {
    return matrix.a == 1 && matrix.b == 0 && matrix.c == 0 && matrix.d == 1;
}

/// The part of the screen in which the item leaves nothing of what lies under it.
Rect areaHiddenBy(const DrawItem& item) {
    if (!isTranslation(item.state.matrix) || item.state.alpha < 1)
        return {};
    return intersection(item.state.matrix.apply(item.raster->opaqueArea()), item.state.window);
}

bool liesWithin(const DrawItem& item, const Rect& area) {
    // A stretched or turned picture may be rounded out by a pixel.
    const Rect box = wholePixels(inflated(item.box(), isTranslation(item.state.matrix) ? 0 : 1));
    const Rect shown = intersection(box, item.state.window);
    return intersection(shown, area) == shown;
}

/// An item to draw, and the part of the screen that an opaque picture above it will cover anyway.
struct Shown {
    const DrawItem* item;
    Rect coveredAbove;
};

/// Leaves out what the largest opaque picture above it hides. So a new screen is painted bit by bit as the gate
/// uncovers it, and not all in one frame.
std::vector<Shown> unhidden(const std::vector<DrawItem>& items) {
    std::vector<Shown> shown;
    Rect hidden;
    for (std::size_t index = items.size(); index-- > 0;) {
        const DrawItem& item = items[index];
        if (liesWithin(item, hidden))
            continue;
        shown.push_back({&item, hidden});
        if (const Rect area = areaHiddenBy(item); area.width * area.height > hidden.width * hidden.height)
            hidden = area;
    }
    std::ranges::reverse(shown);
    return shown;
}

/// What of `area` lies outside `hole`: up to four bands, above, below, left and right of it.
std::vector<Rect> outside(const Rect& area, const Rect& hole) {
    // The hole shrinks to whole pixels and by one more, since the picture that covers it is placed by truncation.
    const double left = std::ceil(hole.x) + 1;
    const double top = std::ceil(hole.y) + 1;
    const Rect inner =
        intersection(area, {left, top, std::floor(hole.right()) - 1 - left, std::floor(hole.bottom()) - 1 - top});
    if (inner.width <= 0 || inner.height <= 0)
        return {area};
    std::vector<Rect> bands;
    const auto add = [&bands](double x, double y, double width, double height) {
        if (width > 0 && height > 0)
            bands.push_back({x, y, width, height});
    };
    add(area.x, area.y, area.width, inner.y - area.y);
    add(area.x, inner.bottom(), area.width, area.bottom() - inner.bottom());
    add(area.x, inner.y, inner.x - area.x, inner.height);
    add(inner.right(), inner.y, area.right() - inner.right(), inner.height);
    return bands;
}

/// Leaves out what will be covered, since the software renderer takes milliseconds to blend a whole screen.
void copyPixelForPixel(SDL_Renderer* renderer, SDL_Texture* texture, const DrawItem& item, const Rect& covered) {
    const Rect box = item.box();
    const SDL_Rect whole = toSdl(intersection(box, item.state.window));
    const Rect shown{static_cast<double>(whole.x), static_cast<double>(whole.y), static_cast<double>(whole.w),
                     static_cast<double>(whole.h)};
    for (const Rect& band : outside(shown, covered)) {
        const SDL_Rect to = toSdl(band);
        const SDL_Rect from{to.x - static_cast<int>(box.x), to.y - static_cast<int>(box.y), to.w, to.h};
        SDL_RenderCopy(renderer, texture, &from, &to);
    }
}

void copyTransformed(SDL_Renderer* renderer, SDL_Texture* texture, const DrawItem& item) {
    const Matrix& matrix = item.state.matrix;
    const Rect& box = item.raster->box;
    const double scaleX = std::hypot(matrix.a, matrix.b);
    const double scaleY = (matrix.a * matrix.d - matrix.b * matrix.c) / scaleX;
    const auto width = static_cast<float>(box.width * scaleX);
    const auto height = static_cast<float>(box.height * std::abs(scaleY));
    const Point centre = matrix.apply(box.centre());
    const SDL_FRect to{static_cast<float>(centre.x) - width / 2, static_cast<float>(centre.y) - height / 2, width,
                       height};
    const double degrees = std::atan2(matrix.b, matrix.a) * 180 / std::numbers::pi;

    const SDL_Rect window = toSdl(item.state.window);
    SDL_RenderSetClipRect(renderer, &window);
    SDL_RenderCopyExF(renderer, texture, nullptr, &to, degrees, nullptr,
                      scaleY < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    SDL_RenderSetClipRect(renderer, nullptr);
}

void draw(SDL_Renderer* renderer, const DrawItem& item, const Rect& covered) {
    SDL_Texture* texture = item.raster->upload();
    if (!texture)
        return;
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::lround(item.state.alpha * 255)));
    SDL_SetTextureBlendMode(texture, liesWithin(item, areaHiddenBy(item)) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (isTranslation(item.state.matrix))
        copyPixelForPixel(renderer, texture, item, covered);
    else
        copyTransformed(renderer, texture, item);
}

} // namespace

void DrawList::present() const {
    const std::vector<Shown> shown = unhidden(items);
    std::vector<Raster*> rasters;
    rasters.reserve(shown.size());
    for (const Shown& entry : shown)
        rasters.push_back(entry.item->raster.get());
    Raster::paintAll(std::move(rasters));
    for (const Shown& entry : shown)
        draw(runtime::internal::renderer(), *entry.item, entry.coveredAbove);
}

display::Bitmap DrawList::flatten(const Rect& area) const {
    Canvas canvas(static_cast<int>(area.width), static_cast<int>(area.height));
    cairo_t* context = canvas.context();
    cairo_translate(context, -area.x, -area.y);
    for (const auto& [raster, state] : items) {
        cairo_save(context);
        cairo_rectangle(context, state.window.x, state.window.y, state.window.width, state.window.height);
        cairo_clip(context);
        transform(context, state.matrix);
        cairo_translate(context, raster->box.x, raster->box.y);
        paintBitmap(context, raster->pixels(), CAIRO_FILTER_BILINEAR, state.alpha);
        cairo_restore(context);
    }
    return canvas.finish();
}

Rect DrawList::box() const {
    Rect all;
    for (const DrawItem& item : items)
        all = all.united(intersection(item.box(), item.state.window));
    return wholePixels(all);
}

Rect intersection(const Rect& a, const Rect& b) {
    if (!a.intersects(b))
        return {};
    const double left = std::max(a.x, b.x);
    const double top = std::max(a.y, b.y);
    return {left, top, std::min(a.right(), b.right()) - left, std::min(a.bottom(), b.bottom()) - top};
}

Rect inflated(const Rect& rect, double margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

Rect wholePixels(const Rect& rect) {
    // Rounding errors must not add a row of clear pixels to a picture that is otherwise opaque.
    constexpr double slack = 0.01;
    const double left = std::floor(rect.x + slack);
    const double top = std::floor(rect.y + slack);
    return {left, top, std::max(0.0, std::ceil(rect.right() - slack) - left),
            std::max(0.0, std::ceil(rect.bottom() - slack) - top)};
}

} // namespace platform::overlay
