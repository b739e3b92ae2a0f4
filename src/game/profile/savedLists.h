#pragma once

#include "game/profile/WK_Status.h"

#include <array>

namespace game {

/// One of the profile's per-name lists under the key that it has in a slot.
struct SavedList {
    const char* key;
    NameCounts WK_Status::*counts;
};

/// These stand in the record of the player's race.
inline constexpr std::array<SavedList, 4> savedRaceLists{{{"unitLevelList", &WK_Status::unitLevelList},
                                                          {"unitExpList", &WK_Status::unitExpList},
                                                          {"spellLevelList", &WK_Status::spellLevelList},
                                                          {"spellQuantity", &WK_Status::spellQuantity}}};

inline constexpr std::array<SavedList, 4> savedLifetimeLists{
    {{"totalKilledSquads", &WK_Status::totalKilledSquads},
     {"totalSummonedSquads", &WK_Status::totalSummonedSquads},
     {"totalUsedSpells", &WK_Status::totalUsedSpells},
     {"totalDestroyedTowns", &WK_Status::totalDestroyedTowns}}};

} // namespace game
