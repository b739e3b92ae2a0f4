#pragma once

#include <array>
#include <string>

/// What a wave of the endless mode is made of.
namespace game::endlessWave {

/// How many human squads of each tier, from the weakest, come in a wave.
std::array<int, 6> squadsPerTier(int wave);

/// The name of a region: a small one for the first ten waves, then a medium one.
std::string drawRegion(int wave);

/// Replaces the live level's quota and squad limits by those of the wave, and sets the humans' extra strength.
void calculateEndlessDifficulty(int wave);

} // namespace game::endlessWave
