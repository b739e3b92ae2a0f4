#include "platform/overlay/internal/Raster.h"

#include <algorithm>
#include <atomic>
#include <future>

namespace platform::overlay {
namespace {

constexpr std::size_t mostThreads = 4;

bool isOpaque(std::uint32_t pixel) {
    return pixel >> 24 == 255;
}

bool isOpaqueBlock(const display::Bitmap& pixels, int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* row = pixels.data() + static_cast<std::size_t>(y) * pixels.width();
        if (!std::all_of(row + left, row + right, isOpaque))
            return false;
    }
    return true;
}

/// How far in from a corner of the block, along its diagonal, the first opaque pixel lies.
int cornerInset(const display::Bitmap& pixels, int x, int y, int stepX, int stepY, int most) {
    int inset = 0;
    while (inset < most && !isOpaque(pixels.at(x + inset * stepX, y + inset * stepY)))
        ++inset;
    return inset;
}

/// Backdrops are opaque but for a thin rim and rounded corners. Their middle row and column tell where the rim ends,
/// and the diagonals how far the corners reach in.
Rect findOpaqueArea(const display::Bitmap& pixels) {
    const int middleX = pixels.width() / 2;
    const int middleY = pixels.height() / 2;
    if (pixels.rect().empty() || !isOpaque(pixels.at(middleX, middleY)))
        return {};
    int left = 0;
    int top = 0;
    int right = pixels.width();
    int bottom = pixels.height();
    while (!isOpaque(pixels.at(left, middleY)))
        ++left;
    while (!isOpaque(pixels.at(right - 1, middleY)))
        --right;
    while (!isOpaque(pixels.at(middleX, top)))
        ++top;
    while (!isOpaque(pixels.at(middleX, bottom - 1)))
        --bottom;
    const int most = std::min(right - left, bottom - top) / 2;
    const int inset = std::max(
        {cornerInset(pixels, left, top, 1, 1, most), cornerInset(pixels, right - 1, top, -1, 1, most),
         cornerInset(pixels, left, bottom - 1, 1, -1, most), cornerInset(pixels, right - 1, bottom - 1, -1, -1, most)});
    left += inset;
    top += inset;
    right -= inset;
    bottom -= inset;
    if (right <= left || bottom <= top || !isOpaqueBlock(pixels, left, top, right, bottom))
        return {};
    return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - left),
            static_cast<double>(bottom - top)};
}

} // namespace

Raster::Raster(display::Bitmap pixels, Point topLeft)
    : box{topLeft.x, topLeft.y, pixels.rect().width, pixels.rect().height} {
    setPixels(std::move(pixels));
}

void Raster::setPixels(display::Bitmap pixels) {
    opaqueArea_ = Matrix{.tx = box.x, .ty = box.y}.apply(findOpaqueArea(pixels));
    texture_.emplace(std::move(pixels), runtime::internal::Filter::smooth);
}

display::Bitmap Raster::blank() const {
    return {static_cast<int>(box.width), static_cast<int>(box.height)};
}

void Raster::paintOn(display::Bitmap blank) {
    setPixels(recipe_.paint(std::move(blank)));
    recipe_ = {};
}

void Raster::paint() {
    if (recipe_.paint)
        paintOn(blank());
}

void Raster::paintAll(std::vector<Raster*> rasters) {
    std::erase_if(rasters, [](const Raster* raster) { return !raster->recipe_.paint; });
    // The largest go first, so that no thread starts on one when the others are done.
    std::ranges::sort(rasters, std::greater{},
                      [](Raster* raster) { return std::pair(raster->box.width * raster->box.height, raster); });
    rasters.erase(std::unique(rasters.begin(), rasters.end()), rasters.end());

    // The blanks are made here because each thread has a heap of its own, and only this one's is used again.
    std::vector<std::pair<Raster*, display::Bitmap>> shared;
    std::vector<Raster*> own;
    for (Raster* raster : rasters) {
        if (raster->recipe_.onAnyThread)
            shared.emplace_back(raster, raster->blank());
        else
            own.push_back(raster);
    }
    std::atomic<std::size_t> next = 0;
    const auto paintShared = [&] {
        for (std::size_t index = next++; index < shared.size(); index = next++)
            shared[index].first->paintOn(std::move(shared[index].second));
    };

    std::vector<std::future<void>> others;
    while (others.size() + 1 < std::min(shared.size(), mostThreads))
        others.push_back(std::async(std::launch::async, paintShared));
    std::ranges::for_each(own, &Raster::paint);
    paintShared();
    for (auto& other : others)
        other.get();
}

SDL_Texture* Raster::upload() {
    SDL_Texture* texture = texture_->get();
    if (texture && !keepsPixels)
        texture_->dropPixels();
    return texture;
}

} // namespace platform::overlay
