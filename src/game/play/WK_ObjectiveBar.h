#pragma once

#include "game/core/DropPanel.h"

namespace game {

struct WK_RegionMapXML;

/// The panel that describes a city: its picture, brief, population and challenges, and on the world map the button
/// that starts its level. Whoever opens it makes one on first use, refills it for each city and destroys it.
class WK_ObjectiveBar : public DropPanel {
public:
    /// While set, a panel that is initialised gets no hint finger. Destroying any panel clears it.
    static inline bool forceHideCursor = false;

    void init() override;
    void destroy() override;
    void show() override;
    void hide() override;

    /// Fills the panel and slides it in. It also picks the city's atlas for the next level that is built.
    void showDescription(std::shared_ptr<WK_RegionMapXML> region);

private:
    void initClip() override;
    void initListeners() override;

    void initCursor();
    void showChallenges() const;
    void showInfectButton(bool visible) const;
    void restoreLevelCursor() const;
    void onClose();
    void onInfect() const;

    std::shared_ptr<WK_RegionMapXML> region_;
    std::shared_ptr<overlay::Clip> cursor_;
    /// Whether the level's own hint finger showed before the panel covered it.
    bool levelCursorWasVisible_ = false;
};

} // namespace game
