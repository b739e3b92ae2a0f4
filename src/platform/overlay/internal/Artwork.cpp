/*
 * Turns artwork into pictures and keeps them in one cache, keyed by the artwork's address, the
 * transform without its translation, and the pixel box. ArtworkView::collect() decides whether a
 * node gets exact pieces or one stretched picture, and raster() finds or makes them and stamps
 * them with the current generation. trimRasterCache() closes that generation, so it belongs after
 * a frame's collecting. The byte count has to follow each change to the entries, because trimming
 * goes by it.
 */
#include "platform/overlay/internal/Artwork.h"

#include "platform/overlay/Stage.h"
#include "platform/overlay/internal/Canvas.h"
#include "platform/runtime/runtime.h"

#include <algorithm>
#include <cmath>

namespace platform::overlay {
namespace {

/// Every renderer takes a texture of this size; anything larger is drawn smaller and stretched.
constexpr double largestSide = 4096;
// Measured by area: on a screen of 1000 by 800, a picture of up to 1,200,000 pixels stays whole.
constexpr double mostScreensInOnePiece = 1.5;
// Out of 255, so that the faint rim of a smoothed edge takes no press.
constexpr std::uint32_t faintestPressableAlpha = 16;

// lastUse is a cache generation, not a frame number of the stage.
struct CacheEntry {
    std::shared_ptr<Raster> raster;
    long lastUse = 0;
};

// The address comes first in the key, which puts all pictures of one artwork side by side for its
// destructor. Erasing from a map leaves other iterators valid, which trimRasterCache() needs.
struct Cache {
    using Key = std::pair<const Artwork*, std::array<double, 8>>;
    using Entries = std::map<Key, CacheEntry>;

    Entries entries;
    RasterStatistics statistics;
    long generation = 0;

    static std::size_t bytesOf(const Raster& raster) {
        return static_cast<std::size_t>(raster.box.width * raster.box.height) * sizeof(std::uint32_t);
    }
    // The size is read from the raster, so it must be subtracted before the entry goes.
    Entries::iterator erase(Entries::iterator entry) {
        statistics.bytes -= bytesOf(*entry->second.raster);
        return entries.erase(entry);
    }
};

/// Never destroyed, because artwork that static objects hold may die after it would have.
Cache& cache() {
    static Cache& cache = *new Cache;
    return cache;
}

std::shared_ptr<Raster> rasterise(const Artwork& artwork, const Matrix& linear, const Rect& box) {
    // The artwork is held by reference, so a picture that is painted later needs its artwork to be
    // still alive then.
    const auto paint = [&artwork, linear, box](display::Bitmap blank) {
        Canvas canvas(std::move(blank));
        // Cairo applies the transform added last to the drawing first: the artwork is scaled or
        // turned, and then shifted so that the corner of the box falls on pixel 0, 0.
        cairo_translate(canvas.context(), -box.x, -box.y);
        transform(canvas.context(), linear);
        artwork.paint(canvas.context());
        return canvas.finish();
    };
    const Artwork::Painting painting = artwork.painting();
    auto raster = std::make_shared<Raster>(Raster::Recipe{paint, painting == Artwork::Painting::laterOnAnyThread}, box);
    raster->keepsPixels = false;
    if (painting == Artwork::Painting::atOnce)
        raster->paint();
    return raster;
}

/// A picture much larger than the screen, such as a continent, is cut up so that only what shows need be made.
std::vector<Rect> piecesOf(const Rect& box) {
    const auto [width, height] = runtime::screenSize();
    if (box.width * box.height <= mostScreensInOnePiece * width * height)
        return {box};
    // Rounding up keeps the cuts on whole pixels. On a screen of 1000 by 800, a box of 2500 by
    // 1000 gives pieces of 834 by 400 in 3 columns and 3 rows; the intersection below trims the
    // last column to 832 and the last row to 200.
    const Point size{std::ceil(box.width / std::ceil(box.width / width)), std::ceil(height / 2.0)};
    const int columns = static_cast<int>(std::ceil(box.width / size.x));
    const int rows = static_cast<int>(std::ceil(box.height / size.y));
    std::vector<Rect> pieces;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            pieces.push_back(intersection(box, {box.x + column * size.x, box.y + row * size.y, size.x, size.y}));
    return pieces;
}

/// The next power of the square root of two, or less if the picture would be too large.
double roughScale(double scale, double length) {
    // Coarse steps let many frames of an animation share one picture: 0.8 becomes 1, and 1.1
    // becomes about 1.41. The 0.01 keeps a scale a hair above a step, such as 1.003, on that step.
    // A side 5000 long is held to about 0.82.
    return std::min(std::exp2(std::ceil(std::log2(scale) * 2 - 0.01) / 2), (largestSide - 2) / length);
}

} // namespace

Artwork::~Artwork() {
    // Minus infinity sorts before any finite transform, so this finds the artwork's first entry.
    // They must all go, or new artwork at the same address would be shown with these pictures.
    auto entry = cache().entries.lower_bound({this, {-HUGE_VAL}});
    while (entry != cache().entries.end() && entry->first.first == this)
        entry = cache().erase(entry);
}

std::shared_ptr<Raster> Artwork::raster(const Matrix& linear, bool inMemory) const {
    return raster(linear, wholePixels(linear.apply(extent())), inMemory);
}

std::shared_ptr<Raster> Artwork::raster(const Matrix& linear, const Rect& box, bool inMemory) const {
    CacheEntry& entry =
        cache().entries[{this, {linear.a, linear.b, linear.c, linear.d, box.x, box.y, box.width, box.height}}];
    // A new entry has no raster yet. An old one is made again if it can no longer serve this
    // caller, and its bytes are taken off first so that they are not counted twice.
    if (!entry.raster || !(inMemory ? entry.raster->hasPixels() : entry.raster->canBeDrawn())) {
        cache().statistics.bytes -= entry.raster ? Cache::bytesOf(*entry.raster) : 0;
        entry.raster = rasterise(*this, linear, box);
        cache().statistics.bytes += Cache::bytesOf(*entry.raster);
        ++cache().statistics.picturesMade;
    }
    if (inMemory) {
        // The caller is about to read the pixels, so a picture that would be painted later is
        // painted now.
        entry.raster->paint();
        entry.raster->keepsPixels = true;
    }
    entry.lastUse = cache().generation;
    return entry.raster;
}

bool Artwork::covers(Point point) const {
    if (!extent().contains(point))
        return false;
    const auto picture = raster({}, true);
    // The pixel box is checked as well as the extent, so that the column and row below lie inside
    // the picture. With the box at -3, a point at -1.5 reads column 1.
    if (!picture->box.contains(point))
        return false;
    const auto column = static_cast<int>(point.x - picture->box.x);
    const auto row = static_cast<int>(point.y - picture->box.y);
    return picture->pixels().at(column, row) >> 24 >= faintestPressableAlpha;
}

void ArtworkView::collect(const Artwork& artwork, DrawList& list, const DrawState& state) {
    const Rect extent = artwork.extent();
    const Rect box = state.matrix.apply(extent);
    // Written as a negation so that a size that is not a number is turned away too.
    if (!(box.width > 0.1 && box.height > 0.1 && box.intersects(state.window)))
        return;

    const Matrix linear{state.matrix.a, state.matrix.b, state.matrix.c, state.matrix.d};
    const long frame = stage().frameCount();
    // Movement alone does not count, as linear has no translation. A node that was not collected
    // in the previous frame counts as still, and the initial -2 gives the same result at frame 0.
    const bool changing = lastFrame_ == frame - 1 && linear != lastLinear_;
    lastLinear_ = linear;
    lastFrame_ = frame;

    DrawState placed = state;
    if (changing || std::max(box.width, box.height) > largestSide - 2) {
        // The lengths of the axes leave out the angle, so a turning node keeps using one picture.
        // The inverse takes the rough scale back out: at 0.8, a picture made at 1 is drawn at 0.8.
        const Matrix rough{roughScale(std::hypot(linear.a, linear.b), extent.width), 0, 0,
                           roughScale(std::hypot(linear.c, linear.d), extent.height)};
        placed.matrix = state.matrix * rough.inverted();
        list.items.push_back({artwork.raster(rough, list.inMemory), placed});
    } else {
        // Scale and angle are already in the pixels. Whole positions put picture pixels exactly on
        // screen pixels, so the picture stays sharp.
        placed.matrix = {1, 0, 0, 1, std::round(state.matrix.tx), std::round(state.matrix.ty)};
        for (const Rect& piece : piecesOf(wholePixels(linear.apply(extent))))
            if (placed.matrix.apply(piece).intersects(state.window))
                list.items.push_back({artwork.raster(linear, piece, list.inMemory), placed});
    }
}

void trimRasterCache(std::size_t budgetBytes) {
    Cache& pictures = cache();
    // Pictures stamped with the old number were used since the last trim and are kept, even if
    // they alone exceed the budget.
    const long current = pictures.generation++;
    if (pictures.statistics.bytes <= budgetBytes)
        return;
    std::vector<Cache::Entries::iterator> unused;
    for (auto entry = pictures.entries.begin(); entry != pictures.entries.end(); ++entry)
        if (entry->second.lastUse != current)
            unused.push_back(entry);
    // For the room that they take, small pictures are the slowest to make again.
    std::ranges::sort(unused, std::greater{}, [current](const auto& entry) {
        // Age times size: 4000 bytes unused for 1 generation weigh 4000 and go before 100 bytes
        // unused for 30, which weigh 3000.
        return (current - entry->second.lastUse) * Cache::bytesOf(*entry->second.raster);
    });
    for (auto entry = unused.begin(); entry != unused.end() && pictures.statistics.bytes > budgetBytes; ++entry)
        pictures.erase(*entry);
}

RasterStatistics rasterStatistics() {
    return cache().statistics;
}

} // namespace platform::overlay
