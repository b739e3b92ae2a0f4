#pragma once

#include "game/core/DropPanel.h"

namespace game {

/// The leaderboard. No scores are fetched: it says that it is out of service and slides away by itself.
class WK_HighscoreBar : public DropPanel {
public:
    void show() override;

private:
    void initClip() override;
    void initListeners() override;
    void destroyListeners() override;
    void close();

    /// Each showing starts its own, and leaves the earlier ones running.
    Handles timeOuts_;
};

} // namespace game
