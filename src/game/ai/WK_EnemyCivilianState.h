#pragma once

#include "game/ai/WK_State.h"

namespace game {

/// An unarmed human: it strolls, and panics at the sight of a zombie. Only a squad's leader runs away; the others
/// panic where they stand.
class WK_EnemyCivilianState : public WK_State {
public:
    using WK_State::WK_State;

    void update(int elapsedTime) override;

private:
    void searchTarget() override;
};

} // namespace game
