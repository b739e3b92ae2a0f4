#pragma once

#include "game/core/aliases.h"

#include <memory>
#include <vector>

namespace platform::overlay {
class Clip;
}

namespace game {

struct WK_RegionMapXML;
struct WK_WorldMapXML;

/// A continent's clip paired with the records of its cities, as both the world panel and the city panel show it.
/// It must not outlive the clip.
class MapView {
public:
    MapView(overlay::Clip& clip, const WK_WorldMapXML& map);

    std::size_t cityCount() const { return cities_.size(); }
    const std::shared_ptr<WK_RegionMapXML>& city(std::size_t index) const { return cities_[index]; }
    overlay::Clip& marker(std::size_t index) const;

    /// Unlocks the city that follows, unless it is a hidden one.
    void unlockAfter(std::size_t index) const;
    /// Puts the city's marker and its area on the frames of its state.
    void showState(std::size_t index) const;

private:
    overlay::Clip& clip_;
    std::vector<std::shared_ptr<WK_RegionMapXML>> cities_;
};

/// The nearest position to `wanted` at which the map leaves no gap on the screen above `bottomMargin`, or is
/// centred there if it is too small for that.
Point keptInView(const overlay::Clip& map, Point wanted, int bottomMargin);
/// The height of the button bar in screen pixels.
int buttonBarHeight();

/// Points a new player at `target` on the map, which must already be scaled. Anyone else gets no cursor, and null.
std::shared_ptr<overlay::Clip> addStartCursor(overlay::Clip& map, Point target);

} // namespace game
