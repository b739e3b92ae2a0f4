#pragma once

#include "game/core/WK_MenuBar.h"

#include <vector>

namespace game {

class WK_WorldMapState;
struct WK_WorldMapXML;

/// The whole world, with the continents that are open drawn over it. Building it works out which those are, and
/// brings each one's chain of cities up to date. A press on a continent opens its city panel.
class WK_WorldMapMenuBar : public WK_MenuBar {
public:
    explicit WK_WorldMapMenuBar(WK_WorldMapState& currentState);

    void init() override;
    /// Fades in, and takes presses once that is over.
    void show() override;
    void hide() override;

    /// Another panel covers the map.
    bool isHidden = false;

private:
    void initClip() override;
    void initListeners() override;
    void destroyAnimations() override { fade_.cancel(); }
    void initMaps();
    void open(std::size_t index);
    overlay::Clip& mapClip(std::size_t index) const;

    WK_WorldMapState& currentState_;
    std::vector<std::shared_ptr<WK_WorldMapXML>> mapVector_;
    std::shared_ptr<overlay::Clip> cursorTouch_;
    Handle fade_;
};

} // namespace game
