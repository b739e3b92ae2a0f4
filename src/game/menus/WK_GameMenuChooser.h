#pragma once

#include "game/core/WK_GameState.h"

namespace game {

/// Offers the loaded profile the campaign or the endless mode.
class WK_GameMenuChooser : public WK_GameState {
public:
    WK_GameMenuChooser() : WK_GameState(StateKind::modeChooser) {}

private:
    void initClip() override;
    void initListeners() override;
};

} // namespace game
