#pragma once

#include "game/units/WK_Character.h"

namespace platform::overlay {
class Clip;
} // namespace platform::overlay

namespace game {

/// A unit as a menu shows it: facing west at double size, walking and attacking on the spot in turn. It has no AI,
/// joins no list and harms nobody. The screen places `layerDisplay` in its panel.
class WK_CharacterDisplay : public WK_Character {
public:
    void init() override;
    void update(int elapsedTime) override;

    std::shared_ptr<overlay::Clip> layerDisplay;

private:
    void destroyClip() override;
    void changeAnimation(int elapsedTime);

    std::shared_ptr<overlay::Clip> clip_;
    int animationChangeCounter = 0;
    bool attacking_ = false;
};

} // namespace game
