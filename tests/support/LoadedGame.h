#pragma once

#include "game/data/WK_Parser.h"
#include "game/profile/WK_Status.h"
#include "platform/overlay/Clip.h"
#include "support/GameTest.h"

namespace game {

/// The game with a new profile, for tests of its tables and its progress.
class LoadedGame : public GameTest {
protected:
    LoadedGame() { profile().newGame(); }

    static WK_Parser& parser() { return *world().parser; }
    static WK_RegionMapXML& region(std::string_view name) { return *parser().regionsVector.find(name); }
    static WK_WorldMapXML& map(std::string_view name) { return *parser().mapsVector.find(name); }

    /// Lets the queue of banners run out, and gives their texts, one for each slide into view. The next banner
    /// starts in the frame in which the last one is out of view, so two alike would not show as a change.
    Names bannersShown() {
        constexpr int longestWait = 30 * platform::runtime::framesPerSecond;
        Names texts;
        bool wasOutOfView = true;
        for (int frame = 0; frame < longestWait; ++frame) {
            step();
            const bool outOfView = !shows("Popup/info") || clipAt("Popup").y <= -clipAt("Popup").height();
            if (wasOutOfView && !outOfView)
                texts.push_back(text("Popup/info"));
            wasOutOfView = outOfView;
        }
        return texts;
    }
};

} // namespace game
