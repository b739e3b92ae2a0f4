#pragma once

#include "game/play/LevelState.h"
#include "game/play/WK_VorulentInGameBar.h"

namespace game {

/// A level that the player acts in: it adds the command bar, the top HUD, the music, and the blind that keeps taps
/// off the map until it is dismissed.
class PlayState : public LevelState {
public:
    void onChangeAccepted() override;
    void destroy() override;

    /// Made by `init`.
    std::shared_ptr<WK_VorulentInGameBar> menuBar;

protected:
    using LevelState::LevelState;

    void initClip() override;
    void startPlay() override;
    void updatePlay(int elapsedTime) override;

    virtual std::string blindText() const = 0;
    /// The blind has gone and the map takes taps.
    virtual void onBlindDismissed() = 0;

    /// A zombie or one of the player's shots is in play.
    static bool playerHasForces();

    /// A hidden clip just under the tooltip, at the scale of the design space. It leaves with the screen.
    std::shared_ptr<overlay::Clip> addHint(std::string_view className);
    /// Shows a hint at a point of the design space, which is centred like the command bar.
    void showHint(overlay::Clip& hint, Point designPoint) const;

    /// Where the hint finger points.
    static constexpr Point mapCentre{228, 160};
    static constexpr Point virusButton{35, 292};
    static constexpr Point secondSupportButton{93, 292};
    static constexpr Point firstSquadButton{237, 292};

private:
    void addObjectiveWarning();
    void blindClicked();

    std::vector<std::shared_ptr<overlay::Clip>> hints_;
    std::shared_ptr<overlay::Clip> blind_;
    Handle onBlindClick_;
};

} // namespace game
