#pragma once

#include "game/core/aliases.h"

#include <deque>
#include <memory>
#include <string>

namespace platform::overlay {
class Clip;
}

namespace game {

/// The queue of banners that slide in from the top edge, one after another. It runs in real time, also while the
/// game is paused.
class WK_PopUp {
public:
    static WK_PopUp& getInstance();

    /// Without an icon the banner shows the skull and star.
    void append(std::string text, std::shared_ptr<overlay::Clip> icon = nullptr);

private:
    enum class Phase { idle, slidingIn, staying, slidingOut };
    struct Banner {
        std::string text;
        std::shared_ptr<overlay::Clip> icon;
    };

    WK_PopUp();
    void update();
    void slide();
    void showNext();

    std::shared_ptr<overlay::Clip> clip_;
    std::deque<Banner> queue_;
    Phase phase_ = Phase::idle;
    int showCounter_ = 0;
    int oldTime_ = 0;
    Handles listeners_;
};

} // namespace game
