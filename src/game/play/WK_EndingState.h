#pragma once

#include "game/core/WK_GameState.h"

namespace game {

/// The closing cartoon, shown once every city is destroyed. It leads on to the score submission.
class WK_EndingState : public WK_GameState {
public:
    WK_EndingState() : WK_GameState(StateKind::ending) {}

    void destroy() override;

private:
    void initClip() override;
    void initListeners() override;
};

} // namespace game
