#pragma once

#include "game/core/WK_GameState.h"

namespace game {

class WK_ProfileBar;

/// The screen of the save slots.
class WK_ProfileState : public WK_GameState {
public:
    WK_ProfileState() : WK_GameState(StateKind::profile) {}

    void init() override;
    void destroy() override;

    std::shared_ptr<WK_ProfileBar> profileBar;

private:
    void initClip() override;
};

} // namespace game
