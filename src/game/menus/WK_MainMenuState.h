#pragma once

#include "game/play/LevelState.h"

namespace game {

class WK_NewsBar;
class WK_OptionBar;

/// The title screen. Behind its buttons a small level plays itself, with humans and zombies that never run out.
class WK_MainMenuState : public LevelState {
public:
    WK_MainMenuState();

    void onChangeAccepted() override;
    void destroy() override;

private:
    std::string prepareLevel() override;
    void initClip() override;
    void initListeners() override;
    void startPlay() override;
    void updatePlay(int elapsedTime) override;

    void spawnHumans(int elapsedTime) const;
    void spawnZombies(int elapsedTime);
    void awaitMusic(int elapsedTime);
    void foldPromotion();

    std::shared_ptr<WK_OptionBar> optionBar_;
    std::shared_ptr<WK_NewsBar> newsBar_;
    int zombieDelayCounter_ = 0;
    /// The time gathered while the music has yet to start.
    std::optional<int> soundCounter_;
};

} // namespace game
