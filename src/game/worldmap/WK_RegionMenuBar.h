#pragma once

#include "game/core/WK_MenuBar.h"
#include "game/worldmap/MapView.h"

#include <optional>

namespace game {

class WK_ObjectiveBar;
class WK_WorldMapState;

/// One continent, to be dragged about, with a marker for each open city. Building it works out which those are.
/// A press on a marker opens the city's objective panel, which lives and dies with this one.
///
/// It is shown once: at the end of its slide out it hands back to the screen and destroys itself.
class WK_RegionMenuBar : public WK_MenuBar {
public:
    WK_RegionMenuBar(WK_WorldMapState& currentState, std::shared_ptr<WK_WorldMapXML> worldXML);

    void init() override;
    /// Slides in, to the city that is to be played next.
    void show() override;
    void hide() override;
    void destroy() override;
    void hideObjectiveBar() const;

    /// Another panel covers the map.
    bool isHidden = false;
    /// Made at the first press on a marker.
    std::shared_ptr<WK_ObjectiveBar> objectiveBar;

private:
    void initClip() override;
    void initListeners() override;
    void destroyAnimations() override { slide_.cancel(); }
    void initMaps();
    void pressMarker(std::size_t index);
    void restoreMarker(std::size_t index) const;
    void dragTo(Point pointer);

    WK_WorldMapState& currentState_;
    std::shared_ptr<WK_WorldMapXML> worldXML_;
    std::optional<MapView> view_;
    /// The city to centre on.
    std::size_t highestIndex_ = 0;
    /// Where the pointer last was, while it is down.
    std::optional<Point> prevMousePos_;
    std::shared_ptr<overlay::Clip> cursorTouch_;
    Handle slide_;
};

} // namespace game
