#pragma once

#include "platform/geometry.h"

#include <string>

namespace game {
struct WK_SpellXML;
}

namespace drive {

class Driver;

/// What the challenges that are still open ask of one battle.
struct Tactics {
    /// It lives long and hurts nobody, which makes it the squad to stall with.
    static constexpr const char* harmlessSquad = "Coinllector";

    /// Everything goes in at once. Otherwise a squad follows every few seconds, or when the horde runs thin.
    bool rush = false;
    /// Until the clock shows this many seconds, only enough goes in to keep the battle from ending.
    int stallSeconds = 0;
    bool useSupports = true;
    /// No other squad may be dropped, unless this is empty.
    std::string onlySquad;
    /// The squad to drop first, so that the battle cannot end without it.
    std::string firstSquad;
    /// The people that a support must finish off, and that support; any will do if it is empty.
    int supportKills = 0;
    std::string killingSupport;
    /// Squads and supports are stock, and stay in hand while the horde does well.
    bool thrifty = false;
};

/// Fights one level with one finger, at a person's pace: a decision about every second, and a sweep for coins
/// in between.
class Commander {
public:
    Commander(Driver& driver, Tactics tactics) : driver_(driver), tactics_(std::move(tactics)) {}

    /// From the level's opening card until the next screen has come.
    void fight();

private:
    void act();
    /// These two answer whether they have taken up this turn.
    bool releaseVirus();
    bool dropSquad();
    void castSupport();
    bool isStalling() const;
    bool isHordeThin() const;
    bool isSquadDue() const;
    bool owesKills(const game::WK_SpellXML& support) const;
    void order(const std::string& button, platform::Point target);
    void sweepCoins();
    void liftFinger();

    Driver& driver_;
    Tactics tactics_;
    int frames_ = 0;
    int lastDrop_ = 0;
    bool virusArmed_ = true;
    /// In level pixels. A sweep starts where the last tap was, which is sure to be clear of the buttons.
    platform::Point lastTap_;
    platform::Point finger_;
    bool fingerDown_ = false;
};

} // namespace drive
