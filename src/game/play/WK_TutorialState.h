#pragma once

#include "game/play/PlayState.h"

namespace game {

/// The scripted first level of a new profile. It lends the player a squad and a grenade, switches the command bar's
/// buttons on as it teaches them, and ends on the game-mode chooser.
class WK_TutorialState : public PlayState {
public:
    WK_TutorialState();

    void destroy() override;

    /// The step of the script that is showing, from 0.
    int switchTutorial = 0;

private:
    std::string prepareLevel() override;
    std::string blindText() const override;
    void initListeners() override;
    void startPlay() override;
    void updatePlay(int elapsedTime) override;
    void onBlindDismissed() override;

    void onTouch(const display::TouchEvent& event);
    void onBarAction(WK_VorulentInGameBar::Action action);
    void advance();
    void updateTutorial();
    static void createAdditionalSquads();
    void updateHints() const;
    void waitForEndingTime(int elapsedTime);

    std::shared_ptr<overlay::Clip> tutorialArrow_, cursorTouch_, cursorZoomIn_, cursorPan_;
    int endingCounter_ = 0;
    bool endingFlag_ = false;
};

} // namespace game
