#pragma once

#include "game/core/DropPanel.h"
#include "game/core/WK_World.h"

namespace game {

/// Sets the volumes and switches blood and fire, for as long as the application runs. The kind of the screen that
/// it belongs to decides which of quit, restart and resume it offers.
class WK_OptionBar : public DropPanel {
public:
    explicit WK_OptionBar(WK_GameState& currentState);

    void show() override;
    void hide() override;

    /// True from `show` to `hide`; a level ignores its own input meanwhile.
    bool optionBarShown = false;

private:
    enum class Context { mainMenu, worldMap, inGame, endless };

    static Context contextOf(StateKind kind);

    void initClip() override;
    void initListeners() override;
    void arrangeButtons() const;
    void initToggle(std::string_view path, bool& flag);
    void initSlider(std::string_view path, double& level);
    void dragKnob() const;
    void dropKnob();
    void askToQuit() const;
    void close();
    void uncoverOwner();

    StateRef currentState_;
    Context context_;
    /// The slider being dragged, and the volume that it sets.
    overlay::Clip* pickedSlider_ = nullptr;
    double* pickedLevel_ = nullptr;
    /// Set for as long as the panel keeps the hint finger hidden.
    std::optional<bool> cursorInitialVisible_;
};

} // namespace game
