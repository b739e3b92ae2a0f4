#pragma once

#include "game/play/InvasionState.h"

namespace game {

/// Plays wave `endlessLevel` on a random city's map, and ends in the upgrade shop or on the game-over screen.
class WK_InGameEndlessState : public InvasionState {
public:
    WK_InGameEndlessState();

    /// Ends a run that has come to `wave`: saves its gold and its record, and leaves for the main menu.
    static void giveUp(int wave);

    void onChangeAccepted() override;
    void init() override;
    void destroy() override;

private:
    std::string prepareLevel() override;
    std::string blindText() const override;
    void leaveLevel() override;
};

} // namespace game
