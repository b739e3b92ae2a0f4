#pragma once

#include "platform/overlay/Filters.h"
#include "platform/overlay/internal/Raster.h"

#include <memory>
#include <vector>

namespace platform::overlay {

/// What a node inherits from its ancestors while the tree is drawn.
struct DrawState {
    Matrix matrix;
    double alpha = 1;
    /// Nothing shows outside it.
    Rect window{-1e6, -1e6, 2e6, 2e6};

    bool operator==(const DrawState&) const = default;
};

struct DrawItem {
    std::shared_ptr<Raster> raster;
    DrawState state;

    Rect box() const { return state.matrix.apply(raster->box); }
    bool operator==(const DrawItem&) const = default;
};

/// A tree flattened into pictures, bottom first.
struct DrawList {
    std::vector<DrawItem> items;
    /// Set before a list is filled that is to be flattened, which needs the pictures' pixels.
    bool inMemory = false;

    /// Draws with the runtime's renderer.
    void present() const;
    /// Draws the part inside `area` in memory.
    display::Bitmap flatten(const Rect& area) const;
    Rect box() const;
};

/// A node's picture with its filters applied, and what it was made from.
struct FilteredPicture {
    std::vector<DrawItem> source;
    Filters filters;
    std::shared_ptr<Raster> result;
};

/// `scale` is the number of pixels to a design pixel.
std::shared_ptr<Raster> applyFilters(const DrawList& list, const Filters& filters, double scale);

Rect intersection(const Rect& a, const Rect& b);
Rect inflated(const Rect& rect, double margin);
/// The smallest rectangle on whole pixels around `rect`.
Rect wholePixels(const Rect& rect);

} // namespace platform::overlay
