/*
 * Turns the number of an endless wave into the live level's quota, squad limits and region. Squad
 * names by tier and region names by size are gathered once from the world's tables into static
 * lists, by whichever of drawRegion and calculateEndlessDifficulty runs first. The latter then
 * empties the old quota, asks squadsPerTier how many squads each tier gets, and draws that many
 * names, repeats allowed.
 */
#include "game/play/endlessWave.h"

#include "game/core/WK_World.h"
#include "game/core/chance.h"
#include "game/core/numbers.h"
#include "game/data/WK_Parser.h"

#include <utility>

namespace game::endlessWave {
namespace {

constexpr int firstMediumWave = 11;
/// Humans gain their own strength again over each further run of this many waves.
constexpr double wavesAtNormalStrength = 20;
constexpr int topTierInterval = 3;
constexpr int maxSquadsAtOnce = 20;

void initDifficultyVar() {
    // The lists are only appended to, so a second pass would enter every name twice.
    if (std::exchange(WK_World::doneInitendlessVar, true))
        return;
    auto& tiers = WK_World::squadDifficulty;
    for (const auto& squad : world().allSquads)
        if (squad->race == "human" && squad->difficulty >= 0 && squad->difficulty < std::ssize(tiers))
            tiers[squad->difficulty].push_back(squad->name);
    for (const auto& region : world().parser->regionsVector) {
        if (region->size == "small")
            WK_World::endlessMapSmall.push_back(region->name);
        else if (region->size == "medium")
            WK_World::endlessmapMedium.push_back(region->name);
    }
}

/// The draw is rounded, which halves the first name's chance in favour of the last.
const std::string& drawName(const std::vector<std::string>& names) {
    // With 3 names, a scaled draw below 0.5 gives index 0, and one that rounds to 3 is pulled back
    // to 2. The list must not be empty, or the index would be -1.
    const int count = static_cast<int>(names.size());
    return names[std::min(roundToInt(randomReal() * count), count - 1)];
}

// Integer division keeps a tier out until the wave reaches its divisor: wave 12 gives the third
// tier 1 squad and the last tier 0, while wave 15 gives the last tier its first.
std::array<int, 6> band(int w) {
    if (w <= 0)
        return {};
    if (w <= 15)
        return {toInt(w * 1.25), w / 6, w / 12, 0, 0, w / 15};
    if (w <= 20)
        return {toInt(w * 1.25), w / 6, w / 9, w / 12, w / 15, w / 15};
    if (w <= 30)
        return {w, w / 3, w / 6, w / 9, w / 12, w / 15};
    if (w <= 40)
        return {w / 3, w / 3, w / 3, w / 6, w / 9, w / 15};
    if (w <= 50)
        return {w / 9, w / 3, w / 3, w / 3, w / 6, w / 15};
    if (w <= 55)
        return {w / 12, w / 9, w / 6, w / 3, w, w / 12};
    if (w <= 60)
        return {0, 0, w / 3, w / 3, toInt(w * 1.2), w / 12};
    if (w <= 65)
        return {0, 0, 0, w, w, w / 12};
    return {0, 0, 0, w / 2, toInt(w * 1.5), w / 9};
}

// Wave 10 allows 10, wave 11 jumps to 15, and the cap of 20 is reached at wave 20.
int squadsAtOnce(int wave) {
    return wave <= 10 ? wave : std::min(10 + wave / 2, maxSquadsAtOnce);
}

void addToQuota(const std::string& name) {
    WK_World::squadsArray.push_back({name, 1});
    WK_World::totalEnemies += static_cast<int>(world().allSquads.find(name)->chars.size());
}

} // namespace

std::array<int, 6> squadsPerTier(int wave) {
    auto counts = band(wave);
    if (wave % topTierInterval != 0)
        counts.back() = 0;
    return counts;
}

std::string drawRegion(int wave) {
    initDifficultyVar();
    const auto& names = wave < firstMediumWave ? WK_World::endlessMapSmall : WK_World::endlessmapMedium;
    return names.empty() ? world().parser->regionsVector[0]->name : drawName(names);
}

void calculateEndlessDifficulty(int wave) {
    initDifficultyVar();
    // This is 0 up to wave 20, 0.5 at wave 30 and 1 at wave 40.
    WK_World::endlessMultiplierDifficulty = std::max((wave - wavesAtNormalStrength) / wavesAtNormalStrength, 0.0);
    WK_World::squadInitial = WK_World::squadMax = squadsAtOnce(wave);
    WK_World::totalEnemies = 0;
    WK_World::squadsArray.clear();
    const auto counts = squadsPerTier(wave);
    for (std::size_t tier = 0; tier < counts.size(); ++tier) {
        const auto& names = WK_World::squadDifficulty[tier];
        for (int drawn = 0; drawn < counts[tier] && !names.empty(); ++drawn)
            addToQuota(drawName(names));
    }
    WK_World::squadAllOut = WK_World::squadsArray.empty();
}

} // namespace game::endlessWave
