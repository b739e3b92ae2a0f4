#pragma once

#include "game/core/WK_GameState.h"

namespace game {

/// The choice after the score: the harder replay or, while a city still stands, playing on.
class WK_AfterSubmitScoreState : public WK_GameState {
public:
    WK_AfterSubmitScoreState() : WK_GameState(StateKind::afterSubmitScore) {}

private:
    void initClip() override;
    void initListeners() override;
};

} // namespace game
