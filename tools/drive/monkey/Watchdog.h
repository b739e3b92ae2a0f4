#pragma once

#include <set>
#include <string>

namespace drive {

class Driver;

/// Knows what must hold however the game is played, and throws `Failure` when it does not.
class Watchdog {
public:
    /// The gate takes about a second. The others are many times what the monkey needs in a sound game.
    static constexpr int maxEventsBehindGate = 300;
    static constexpr int maxSearchesInVain = 300;
    static constexpr int maxEventsOnOneScreen = 30'000;

    explicit Watchdog(const Driver& driver);

    /// To be called after every event. True when that event brought a new screen.
    bool check();
    /// To be called after every search for a control.
    void noteSearch(bool found);
    /// Loads the slot that was played last. It uses the world's profile, so it is for the main menu and the end of the
    /// run.
    void checkSave() const;

private:
    void checkSaveFiles() const;

    const Driver& driver_;
    std::set<std::string> damagedAtStart_;
    std::string state_;
    int eventsOnScreen_ = 0;
    int eventsBehindGate_ = 0;
    int searchesInVain_ = 0;
};

} // namespace drive
