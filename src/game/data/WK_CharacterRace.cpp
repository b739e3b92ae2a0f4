/*
 * Translates between race names and ids through one table of references to the id variables. A
 * renumbering by `assignId` therefore shows at once in both directions. An id read before the
 * renumbering may mean another race afterwards.
 */
#include "game/data/WK_CharacterRace.h"

#include "game/core/lowerCase.h"

#include <array>

namespace game {
namespace {

struct NamedRace {
    std::string_view name;
    int& id;
};

const std::array<NamedRace, 6> races{{{"human", WK_CharacterRace::HUMAN},
                                      {"orc", WK_CharacterRace::ORC},
                                      {"elf", WK_CharacterRace::ELF},
                                      {"undead", WK_CharacterRace::UNDEAD},
                                      {"majapahit", WK_CharacterRace::MAJAPAHIT},
                                      {"dragon", WK_CharacterRace::DRAGON}}};

} // namespace

std::string WK_CharacterRace::IntParser(int race) {
    if (race == NEUTRAL)
        return "neutral";
    // Ids are assigned one at a time, so two races can share one meanwhile; the first in the table
    // is then named.
    for (const auto& [name, id] : races)
        if (id == race)
            return std::string(name);
    return race == ALL ? "all" : "none";
}

int WK_CharacterRace::StringParser(std::string_view race) {
    const std::string lowered = lowerCase(race);
    if (lowered == "neutral")
        return NEUTRAL;
    for (const auto& [name, id] : races)
        if (name == lowered)
            return id;
    return lowered == "all" ? ALL : CRITTER;
}

void WK_CharacterRace::assignId(std::string_view race, int id) {
    // The table is const, but that does not reach through the reference, so the assignment changes
    // the class's own variable.
    for (const NamedRace& named : races)
        if (named.name == race)
            named.id = id;
}

} // namespace game
