#pragma once

#include "platform/overlay/internal/DrawList.h"

using cairo_t = struct _cairo;

namespace platform::overlay {

/// A drawing that never changes, so that its pixels at each scale can be kept. They are held in one cache
/// of bounded size, and leave it when the artwork dies.
class Artwork {
public:
    /// When a picture is painted. Only artwork that never dies can wait until the frame is presented.
    enum class Painting { atOnce, later, laterOnAnyThread };

    Artwork() = default;
    Artwork(const Artwork&) = delete;
    Artwork& operator=(const Artwork&) = delete;
    virtual ~Artwork();

    /// Around everything that `paint` touches.
    virtual Rect extent() const = 0;
    virtual void paint(cairo_t* context) const = 0;
    virtual Painting painting() const { return Painting::atOnce; }

    /// The picture under a transform without translation. Its pixels can be read only if it is asked for `inMemory`.
    std::shared_ptr<Raster> raster(const Matrix& linear, bool inMemory) const;
    /// The part of it inside `box`, which lies on whole pixels.
    std::shared_ptr<Raster> raster(const Matrix& linear, const Rect& box, bool inMemory) const;
    bool covers(Point point) const;
};

/// Shows artwork for one node. While the node's scale or angle changes from frame to frame, it stretches a
/// picture of about the right size; once the node is still, it asks for an exact one.
class ArtworkView {
public:
    void collect(const Artwork& artwork, DrawList& list, const DrawState& state);

private:
    Matrix lastLinear_;
    long lastFrame_ = -2;
};

/// Drops large and long unused pictures until the cache fits its budget, but none of the current frame.
void trimRasterCache(std::size_t budgetBytes);

struct RasterStatistics {
    std::size_t bytes = 0;
    long picturesMade = 0;
};
RasterStatistics rasterStatistics();

} // namespace platform::overlay
