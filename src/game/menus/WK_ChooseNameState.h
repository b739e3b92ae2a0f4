#pragma once

#include "game/core/WK_GameState.h"

namespace game {

/// Asks for the player's name, then starts a new game in the chosen slot with the tutorial.
class WK_ChooseNameState : public WK_GameState {
public:
    WK_ChooseNameState() : WK_GameState(StateKind::chooseName) {}

private:
    void initClip() override;
    void initListeners() override;
    void confirm() const;
};

} // namespace game
