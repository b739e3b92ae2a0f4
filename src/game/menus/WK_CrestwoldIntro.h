#pragma once

#include "game/core/WK_GameState.h"

namespace game {

/// The first screen: it fades the publisher's logo in and out, takes no input, and opens the main menu.
class WK_CrestwoldIntro : public WK_GameState {
public:
    WK_CrestwoldIntro() : WK_GameState(StateKind::intro) {}

private:
    enum class Phase { fadingIn, holding, fadingOut };

    void initClip() override;
    void initListeners() override;
    void fade();

    Phase phase_ = Phase::fadingIn;
    /// When the fade-in ended.
    int oldTime_ = 0;
};

} // namespace game
