#pragma once

#include "game/core/WK_MenuBar.h"

#include <string>

namespace game {

class WK_ObjectiveBar;
class WK_OptionBar;
class WK_ScreenCaptureBar;

/// The top HUD: gold, clock, kills and day, and the buttons for speed, pause and the panels. It keeps the level
/// clock. The level owns it, and it owns the three panels, each from its first use.
class WK_MinimapMenu : public WK_MenuBar {
public:
    void update(int frameTime) override;

    /// Minutes and seconds, as in "01:05".
    static std::string clockText(int milliseconds);
    /// Whether a point of the viewport, in screen pixels, lies on the panel of gold, clock, kills and day.
    bool isOnStatus(Point point) const;

    std::shared_ptr<overlay::Clip> statusClip;
    std::shared_ptr<overlay::Clip> clipTLMenu;
    /// The level clock, in milliseconds of game time.
    int elapsedTime = 0;

private:
    void initClip() override;
    void initListeners() override;
    void destroyClip() override;

    void updateTexts() const;
    void updateBonusGold(int frameTime);
    void updateButtons() const;

    void onPauseButtonClicked() const;
    static void onFastForwardButtonClicked();
    static void onNormalSpeedButtonClicked();
    void onOptionButtonClicked();
    void onObjectiveButtonClicked();
    void onTakeScreenShot();

    /// The gold of the coin that arrived last, and for how long it has shown.
    int bonusGoldValue_ = 0;
    int bonusGoldCounter_ = 0;
    std::shared_ptr<WK_OptionBar> optionBar_;
    std::shared_ptr<WK_ObjectiveBar> objectiveBar_;
    std::shared_ptr<WK_ScreenCaptureBar> screenCaptureBar_;
};

} // namespace game
