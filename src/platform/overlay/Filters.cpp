/*
 * Turns a list of pictures into one raster with its colours changed and a halo added. applyFilters
 * flattens the list into a bitmap with room for the halo, then recolours it, then adds the glow,
 * so the halo is shaped by the opacity that recolouring leaves behind.
 */
#include "platform/overlay/Filters.h"

#include "platform/overlay/internal/DrawList.h"

#include <algorithm>
#include <cmath>

namespace platform::overlay {
namespace {

void recolour(display::Bitmap& bitmap, const ColourMatrix& matrix) {
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            std::uint32_t& pixel = bitmap.at(x, y);
            // Clear pixels stay clear, even if the matrix has an offset for opacity.
            if (pixel >> 24 == 0)
                continue;
            const auto channel = [&](int index) {
                const double* row = &matrix.rows[index * 5];
                const double value = row[0] * (pixel >> 16 & 255) + row[1] * (pixel >> 8 & 255) +
                                     row[2] * (pixel & 255) + row[3] * (pixel >> 24) + row[4];
                // Adding 0.5 rounds to nearest, and the clamp keeps a channel from spilling into
                // its neighbour: 200 at brightness 2 gives 255, not 400.
                return static_cast<std::uint32_t>(std::clamp(value + 0.5, 0.0, 255.0));
            };
            pixel = channel(3) << 24 | channel(0) << 16 | channel(1) << 8 | channel(2);
        }
    }
}

/// Blurs each row and writes it as a column, so that two calls blur both ways.
std::vector<int> blurAndTranspose(const std::vector<int>& values, int width, int height, int radius) {
    std::vector<int> result(values.size());
    for (int y = 0; y < height; ++y) {
        const int* row = &values[static_cast<std::size_t>(y) * width];
        int sum = 0;
        // Starts left of the row to fill the window first, so that at x = 0 the sum holds row[0]
        // to row[radius]. Values beyond the ends count as 0 while the divisor stays the same: with
        // radius 1, the row 0, 90, 0 becomes 30, 30, 30.
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width)
                sum += row[x + radius];
            if (x - radius > 0)
                sum -= row[x - radius - 1];
            if (x >= 0)
                result[static_cast<std::size_t>(x) * height + y] = sum / (2 * radius + 1);
        }
    }
    return result;
}

// Each pass spreads the halo by `radius` pixels, so applyFilters widens the area by this many
// radii.
constexpr int blurPasses = 2;

display::Bitmap withGlow(const display::Bitmap& bitmap, const Glow& glow, int radius) {
    const int width = bitmap.width();
    const int height = bitmap.height();
    std::vector<int> cover(static_cast<std::size_t>(width) * height);
    std::transform(bitmap.data(), bitmap.data() + cover.size(), cover.begin(),
                   [](std::uint32_t pixel) { return static_cast<int>(pixel >> 24); });
    for (int pass = 0; pass < blurPasses; ++pass)
        cover = blurAndTranspose(blurAndTranspose(cover, width, height, radius), height, width, radius);

    display::Bitmap result(width, height);
    std::ranges::transform(cover, result.data(), [&](int value) {
        // Strength is capped before alpha applies: a cover of 200 at strength 2 and alpha 0.5
        // gives 255, then 127.
        const double alpha = std::min(255.0, value * glow.strength) * std::clamp(glow.alpha, 0.0, 1.0);
        return static_cast<std::uint32_t>(alpha) << 24 | (glow.colour & 0xFFFFFF);
    });
    result.blend(bitmap);
    return result;
}

} // namespace

ColourMatrix ColourMatrix::solid(Rgb colour) {
    const double red = colour >> 16 & 255;
    const double green = colour >> 8 & 255;
    const double blue = colour & 255;
    return {{0, 0, 0, 0, red, 0, 0, 0, 0, green, 0, 0, 0, 0, blue, 0, 0, 0, 1, 0}};
}

ColourMatrix ColourMatrix::brightness(double factor) {
    return {{factor, 0, 0, 0, 0, 0, factor, 0, 0, 0, 0, 0, factor, 0, 0, 0, 0, 0, 1, 0}};
}

std::shared_ptr<Raster> applyFilters(const DrawList& list, const Filters& filters, double scale) {
    // The blur is in design pixels, hence the scale. A blur of 6 at scale 1 gives radius 2 and a
    // margin of 4 on each side.
    const int radius = filters.glow ? std::max(1, static_cast<int>(std::lround(filters.glow->blur * scale / 3))) : 0;
    const Rect area = inflated(list.box(), radius * blurPasses);
    display::Bitmap bitmap = list.flatten(area);
    if (filters.colours)
        recolour(bitmap, *filters.colours);
    if (filters.glow)
        bitmap = withGlow(bitmap, *filters.glow, radius);
    return std::make_shared<Raster>(std::move(bitmap), Point{area.x, area.y});
}

} // namespace platform::overlay
