#pragma once

#include "game/core/WK_GameState.h"

namespace game {

/// The credits. The maker's and the publisher's logos lead to their web sites.
class WK_CreditMenuState : public WK_GameState {
public:
    WK_CreditMenuState() : WK_GameState(StateKind::credits) {}

private:
    void initClip() override;
    void initListeners() override;
};

} // namespace game
