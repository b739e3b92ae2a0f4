#pragma once

#include "drive/player/Shopper.h"

#include <iosfwd>
#include <map>

namespace game {
struct WK_RegionMapXML;
}

namespace drive {

/// Plays the story mode as a sensible person would: onwards while that works, straight back to a city that was
/// nearly destroyed, and back to the others once better gear has been bought.
class Campaign {
public:
    /// A line for every attempt goes to `log`.
    Campaign(Driver& driver, std::ostream& log) : driver_(driver), log_(log), shopper_(driver) {}

    /// From start-up to the world map of the harder replay. Throws `Failure`, naming the city, when it is stuck.
    void playToTheEnd();
    /// One line of JSON.
    std::string summary() const;

private:
    using City = game::WK_RegionMapXML;

    /// How the attempts at a city have gone.
    struct History {
        int attempts = 0;
        /// Attempts since the last that completed the city or achieved a challenge.
        int fruitless = 0;
        /// The shopper's investment at the last attempt.
        int invested = 0;
        double gold = 0;
    };

    const City& chooseCity();
    bool isWorthATry(const City& city);
    void attempt(const City& city);
    void visitLaboratory(const Tactics& tactics, const City& city);
    void leaveResultScreen();
    void startHarderMode();
    void logTotals();

    Driver& driver_;
    std::ostream& log_;
    Shopper shopper_;
    std::map<std::string, History> histories_;
    int attempts_ = 0;
    int completed_ = 0;
    int destroyed_ = 0;
    bool reachedEnding_ = false;
};

} // namespace drive
