#pragma once

#include "game/core/WK_World.h"
#include "game/data/WK_Parser.h"
#include "game/profile/WK_Status.h"
#include "platform/overlay/TextField.h"
#include "platform/overlay/inspection.h"
#include "platform/runtime/Application.h"

#include <gmock/gmock.h>

namespace game {

/// The shipped tables and levels with a new profile, and no screen.
class LoadedGame : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    LoadedGame() {
        world().parser = std::make_shared<WK_Parser>();
        parser().init();
        profile().newGame();
    }

    static WK_Parser& parser() { return *world().parser; }
    static WK_Status& profile() { return *world().playerStatus; }
    static WK_RegionMapXML& region(std::string_view name) { return *parser().regionsVector.find(name); }
    static WK_WorldMapXML& map(std::string_view name) { return *parser().mapsVector.find(name); }

    static Names namesOf(const auto& records) {
        Names names;
        for (const auto& record : records)
            names.push_back(record->name);
        return names;
    }

    /// Lets the queue of banners run out, and gives their texts.
    Names bannersShown() {
        constexpr int longestWait = 30 * platform::runtime::framesPerSecond;
        Names texts;
        bool wasShown = false;
        for (int frame = 0; frame < longestWait; ++frame) {
            application.step();
            const auto* text = dynamic_cast<overlay::TextField*>(overlay::findInstance("Popup/info"));
            if (text && (!wasShown || texts.back() != text->text()))
                texts.push_back(text->text());
            wasShown = text != nullptr;
        }
        return texts;
    }

    platform::runtime::Application application;
};

} // namespace game
