#pragma once

#include "drive/Driver.h"
#include "game/core/WK_GameManager.h"
#include "game/core/WK_GameState.h"

namespace game {
struct WK_RegionMapXML;
}

namespace bench {

/// The real game at 1136x640 on the software renderer, on a day in June.
class Game : public drive::Driver {
public:
    Game();

    /// The game that the benchmarks of this process share, loaded and with `openEverything` done.
    static Game& shared();

    /// Takes up a late campaign: every city is won, and there is gold for anything.
    static void openEverything();
    /// Asks for the city's level, as its objective panel does.
    static void invade(const std::shared_ptr<game::WK_RegionMapXML>& city);

    /// Steps and draws.
    void frame();
    /// Runs until the gate is still, and then until the panels are.
    void settle();
};

} // namespace bench
