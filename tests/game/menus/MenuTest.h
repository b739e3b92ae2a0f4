#pragma once

#include "game/profile/WK_Status.h"
#include "game/profile/saveSlots.h"
#include "platform/overlay/Clip.h"
#include "platform/overlay/inspection.h"
#include "support/GameTest.h"

namespace game {

/// The game with a profile saved in the middle slot.
class MenuTest : public GameTest {
protected:
    static constexpr int slideFrames = 17;

    explicit MenuTest(runtime::Date date = {2024, 6, 1}) : GameTest({1136, 640}, date) {
        WK_World::savedIndex = saveSlots::key(1);
        profile().name = "Ada";
        profile().newGame();
        profile().gold = 1250;
        profile().saveGame();
    }

    /// Goes to a screen and lets its panels slide into place.
    template <class State>
    void open() {
        goTo<State>();
        step(slideFrames);
    }
};

} // namespace game
