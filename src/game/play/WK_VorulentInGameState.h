#pragma once

#include "game/play/InvasionState.h"

namespace game {

/// Plays the world's `currentRegionXML` as a city of the campaign, and ends on the result screen.
class WK_VorulentInGameState : public InvasionState {
public:
    WK_VorulentInGameState();

    /// The `cursorTouch` of the city that is being played, if there is one.
    static std::shared_ptr<overlay::Clip> hintFinger();

    /// The hint finger; null once the player has met two kill objectives.
    std::shared_ptr<overlay::Clip> cursorTouch;

private:
    std::string prepareLevel() override;
    std::string blindText() const override;
    void startPlay() override;
    void updatePlay(int elapsedTime) override;
    void checkObjective() override;
    void onLevelFinished() override;
    void leaveLevel() override;

    void initCursor();
    void showCursor(WK_VorulentInGameBar::Action action) const;
    void checkLevelDestroyed();

    bool objectiveAchieved_ = false;
    bool destroyed_ = false;
    bool countedAsInvaded_ = false;
};

} // namespace game
