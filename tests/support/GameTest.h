#pragma once

#include "drive/Driver.h"
#include "game/core/WK_GameManager.h"
#include "game/core/WK_GameState.h"
#include "game/core/WK_World.h"
#include "game/profile/WK_Status.h"
#include "support/FixtureLevel.h"

#include <gmock/gmock.h>

namespace game {

/// The real game, started headless with all its data and resting on an empty screen, by default on a day in June.
/// The world cannot be started twice, so each test needs a process of its own, as CTest gives it.
class GameTest : public testing::Test, protected drive::Driver {
protected:
    using Names = std::vector<std::string>;

    explicit GameTest(runtime::Size screen = {1136, 640}, runtime::Date date = {2024, 6, 1});
    ~GameTest() override;

    static WK_GameManager& manager() { return WK_GameManager::getInstance(); }
    static WK_Status& profile() { return *world().playerStatus; }

    /// The number of frames run until the condition held. Throws if it takes more than `maxFrames`.
    int stepUntil(const std::function<bool()>& condition, int maxFrames = defaultPatience);
    /// Runs until the gate is still.
    void settle();
    /// Goes through the gate to a new screen.
    template <class State, class... Args>
    void goTo(Args... args) {
        changeTo<State>(args...);
        settle();
    }
    /// Presses OK on the notice that is up, and gives what it said.
    std::string answerNotice();

    /// Whether an overlay instance such as "WarningSmall/okButton" is on screen.
    static bool shows(std::string_view path);
    /// These throw unless it is.
    static overlay::Clip& clipAt(std::string_view path);
    static Rect boxOf(std::string_view path);

    static Names namesOf(const auto& records) {
        Names names;
        for (const auto& record : records)
            names.push_back(record->name);
        return names;
    }

    /// The name of every effect played since the test began.
    std::vector<std::string> sounds;

private:
    Handle onPlay_;
};

} // namespace game
