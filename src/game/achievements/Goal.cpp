/*
 * Turns an achievement record and the profile's running totals into a Goal: how full the bar is,
 * whether the condition holds, and the two texts. battleGoal and campaignGoal test the record's
 * fields in a fixed order and stop at the first that is set, so a record yields one goal even if
 * it sets several. lifetimeGoal chains these two, while cityGoal is asked separately. Nothing is
 * granted here; the one write is the count that namedGoal raises in the record.
 */
#include "game/achievements/Goal.h"

#include "game/core/WK_World.h"
#include "game/data/WK_Parser.h"
#include "game/profile/WK_Status.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr double millisecondsPerMinute = 60000;

// Expects a need above 0, which the callers ensure, as it divides by it. The progress is not
// capped: 75 of 50 gives 1.5.
Goal countGoal(double have, int need, std::string banner, std::string hint) {
    return {have / need, have >= need, std::move(banner), std::move(hint)};
}

/// The usual goal, whose banner is its hint with the bonus. `pattern` takes the count, then the name.
Goal paidGoal(const WK_AchievementXML& record, double have, int need, const char* pattern,
              const std::string& name = {}) {
    // The pattern is a run-time value, so fmt checks it only here and throws on a bad one.
    // Numbered fields swap the order: "Destroy {1} {0} times" with 3 and Rome gives "Destroy Rome
    // 3 times".
    const std::string text = fmt::format(fmt::runtime(pattern), need, name);
    return countGoal(have, need, withBonus(text, record), text);
}

Goal namedGoal(const WK_AchievementXML& record, const NameCounts& table, const std::string& name, int& need,
               const char* pattern) {
    // Written through the reference into the record; without it a count of 0 would make countGoal
    // divide by zero.
    need = std::max(need, 1);
    return paidGoal(record, table.get(name), need, pattern, name);
}

Goal withHint(Goal goal, std::string hint) {
    goal.hint = std::move(hint);
    return goal;
}

// The bar adds both totals, but the condition tests each on its own. With 15 of 20 achievements
// and 5 of 10 towns the bar stands at 20 / 30, about 0.67.
Goal everythingGoal(const WK_AchievementXML& record, const WK_Status& profile) {
    const double have = profile.totalGetAchievements + profile.totalDestroyedTown2;
    return {have / (record.getAchievements + record.destroyTotalTown2),
            profile.totalGetAchievements >= record.getAchievements &&
                profile.totalDestroyedTown2 >= record.destroyTotalTown2,
            withBonus("Achieve All", record), "Get all achievements and destroy all towns"};
}

std::optional<Goal> campaignGoal(const WK_AchievementXML& record) {
    const WK_Status& profile = *world().playerStatus;
    // The time is kept in milliseconds: 90000 is 1.5 minutes, half of a goal of 3.
    if (record.playTotalMinutes > 0)
        return paidGoal(record, profile.totalPlayTime / millisecondsPerMinute, record.playTotalMinutes,
                        "Play {} minutes");
    if (record.infectedTotalUnit > 0)
        return paidGoal(record, profile.totalInfected, record.infectedTotalUnit, "Infect {} people");
    if (record.invadedTotalTown > 0)
        return paidGoal(record, profile.totalInvadedTown, record.invadedTotalTown, "Invade {} towns");
    // Tested before the towns alone, or a record that asks for both would be met by its towns.
    if (record.destroyTotalTown2 > 0 && record.getAchievements > 0)
        return everythingGoal(record, profile);
    if (record.destroyTotalTown2 > 0) {
        const std::string text = fmt::format("Destroy {} towns", record.destroyTotalTown2);
        return countGoal(profile.totalDestroyedTown2, record.destroyTotalTown2, text, text);
    }
    if (record.completeTown > 0)
        return countGoal(profile.totalCompletedTown, record.completeTown,
                         fmt::format("Complete {} towns' kill objective", record.completeTown),
                         "Complete all towns' kill objective");
    if (record.totalUpgrades > 0)
        return countGoal(profile.totalUpgrades, record.totalUpgrades, "Full upgrades", "Full upgrades");
    return std::nullopt;
}

} // namespace

std::optional<Goal> battleGoal(WK_AchievementXML& record) {
    const WK_Status& profile = *world().playerStatus;
    // A name is tested before its bare count, since a named record uses the same count field; the
    // other way round, any kill would count toward it.
    if (!record.killUnit.empty())
        return namedGoal(record, profile.totalKilledSquads, record.killUnit, record.killTotalUnit, "Kill {} {}");
    if (record.killTotalUnit > 0)
        return paidGoal(record, profile.totalKilledSquads.sum(), record.killTotalUnit, "Kill {} people");
    if (!record.destroyTown.empty())
        return namedGoal(record, profile.totalDestroyedTowns, record.destroyTown, record.destroyTotalTown,
                         "Destroy {1} {0} times");
    if (record.destroyTotalTown > 0)
        return paidGoal(record, profile.totalDestroyedTowns.sum(), record.destroyTotalTown, "Destroy {} towns");
    if (!record.summonSquad.empty())
        return namedGoal(record, profile.totalSummonedSquads, record.summonSquad, record.summonTotalSquad,
                         "Summon {} {}");
    if (record.summonTotalSquad > 0)
        return withHint(paidGoal(record, profile.totalSummonedSquads.sum(), record.summonTotalSquad, "Summon {}"),
                        fmt::format("Summon {} zombies", record.summonTotalSquad));
    if (!record.useSpell.empty())
        return namedGoal(record, profile.totalUsedSpells, record.useSpell, record.useTotalSpell, "Use {1} {0} times");
    if (record.useTotalSpell > 0)
        return paidGoal(record, profile.totalUsedSpells.sum(), record.useTotalSpell, "Use {} supports");
    if (record.lostTotalUnit > 0)
        return withHint(paidGoal(record, profile.totalUnitLost, record.lostTotalUnit, "Lost {} units"),
                        fmt::format("Lost {} zombies", record.lostTotalUnit));
    if (record.captureTotalBuilding > 0)
        return paidGoal(record, profile.totalBuildingCaptured, record.captureTotalBuilding, "Capture {} buildings");
    if (record.collectTotalGold > 0)
        return paidGoal(record, profile.totalGold, record.collectTotalGold, "Collect {} gold");
    return std::nullopt;
}

std::optional<Goal> lifetimeGoal(WK_AchievementXML& record) {
    const auto goal = battleGoal(record);
    return goal ? goal : campaignGoal(record);
}

std::optional<Goal> cityGoal(const WK_AchievementXML& record) {
    if (record.completeTownName.empty())
        return std::nullopt;
    // A name that matches no region still gives a goal, but one that is not met.
    const auto city = world().parser->regionsVector.find(record.completeTownName);
    const std::string text = "Complete " + record.completeTownName + " objective";
    return Goal{record.achieved ? 1.0 : 0.0, city && city->completed, withBonus(text, record), text};
}

std::string withBonus(const std::string& text, const WK_AchievementXML& record) {
    return fmt::format("{}\nBonus {}", text, record.price);
}

} // namespace game
