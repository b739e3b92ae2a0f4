#pragma once

#include <string>
#include <string_view>

namespace game {

/// Names the races by small ids. The loader renumbers the first six in the order of the player-properties
/// table, so they are read from here and never written as literals.
class WK_CharacterRace {
public:
    static inline int HUMAN = 0;
    static inline int ORC = 1;
    static inline int ELF = 2;
    static inline int UNDEAD = 3;
    static inline int DRAGON = 4;
    static inline int MAJAPAHIT = 5;
    static constexpr int NEUTRAL = 7;
    /// A record that belongs to every race.
    static constexpr int ALL = 8;
    /// The id of every name that is no race's.
    static constexpr int CRITTER = 9;

    /// The lower-case name of an id, or "none".
    static std::string IntParser(int race);
    /// The id of a name in any letter case.
    static int StringParser(std::string_view race);
    /// Renumbers the race of exactly this lower-case name; any other name changes nothing.
    static void assignId(std::string_view race, int id);
};

} // namespace game
