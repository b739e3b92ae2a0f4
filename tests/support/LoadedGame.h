#pragma once

#include "game/data/WK_Parser.h"
#include "game/profile/WK_Status.h"
#include "support/GameTest.h"

namespace game {

/// The game with a new profile, for tests of its tables and its progress.
class LoadedGame : public GameTest {
protected:
    LoadedGame() { profile().newGame(); }

    static WK_Parser& parser() { return *world().parser; }
    static WK_RegionMapXML& region(std::string_view name) { return *parser().regionsVector.find(name); }
    static WK_WorldMapXML& map(std::string_view name) { return *parser().mapsVector.find(name); }

    /// Lets the queue of banners run out, and gives their texts.
    Names bannersShown() {
        constexpr int longestWait = 30 * platform::runtime::framesPerSecond;
        Names texts;
        bool wasShown = false;
        for (int frame = 0; frame < longestWait; ++frame) {
            step();
            const bool isShown = shows("Popup/info");
            if (isShown && (!wasShown || texts.back() != text("Popup/info")))
                texts.push_back(text("Popup/info"));
            wasShown = isShown;
        }
        return texts;
    }
};

} // namespace game
