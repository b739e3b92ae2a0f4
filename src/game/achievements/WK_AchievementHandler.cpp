/*
 * Compares the profile's counters with what records and challenges ask for, and pays out what has
 * been met. City challenges run through two tables of rules and one checker, checkChallenge;
 * lasting achievements take their conditions from Goal.h, or from the wave number in endless mode.
 * Records, challenges and items carry a flag that is set on granting, and it keeps a later call
 * from rewarding them again. Play, level end and the lifetime check are separate entry points, so
 * the caller decides when each set is judged.
 */
#include "game/achievements/WK_AchievementHandler.h"

#include "game/achievements/Goal.h"
#include "game/core/WK_PopUp.h"
#include "game/core/WK_World.h"
#include "game/core/lists.h"
#include "game/core/lowerCase.h"
#include "game/data/WK_CharacterRace.h"
#include "game/data/WK_Parser.h"
#include "game/level/WK_Building.h"
#include "game/profile/WK_Status.h"
#include "platform/overlay/Clip.h"

namespace game {
namespace {

WK_Status& profile() {
    return *world().playerStatus;
}

// The reward also goes into collectedGold, which the gatherGold rule reads, so it counts toward
// that challenge.
void pay(int gold) {
    profile().gold += gold;
    profile().collectedGold += gold;
}

/// No class gives the banner's default icon.
void announce(std::string text, std::string_view iconClass = {}) {
    WK_PopUp::getInstance().append(std::move(text), overlay::Clip::create(iconClass));
}

// The list of held costumes serves as the flag here, so repeated calls add nothing and show no
// second banner.
void pushToCostumeArray(const std::string& costume) {
    auto& held = profile().unlockedCostume;
    if (costume.empty() || contains(held, costume))
        return;
    held.push_back(costume);
    announce(costume + " Unlocked", "Achievement_Costume");
}

/// A record without a picture for its banner is unfinished, and is passed over.
bool canBeGranted(const WK_AchievementXML& record) {
    return !record.achieved && !record.clip.empty();
}

// Does not test the record itself; callers must ask canBeGranted first, or the price is paid
// again.
void grant(WK_AchievementXML& record, std::string banner) {
    record.achieved = true;
    announce(std::move(banner), record.clip);
    pay(record.price);
}

/// The counts under `name` in any letter case, or all of them when it is empty.
int sumFor(const NameCounts& table, std::string_view name) {
    // Keys that differ only in case are added up: 3 under "Cop" and 2 under "cop" give 5 for
    // either spelling.
    int sum = 0;
    for (const auto& [key, count] : table)
        if (name.empty() || lowerCase(key) == lowerCase(name))
            sum += count;
    return sum;
}

double levelSeconds() {
    return profile().elapsedTime / 1000.0;
}

/// One kind of challenge. Its rules are given the challenge's value as a number or as it is written.
struct ChallengeRule {
    // Both finds the challenge in the city's list and names the field that holds its value.
    std::string_view key;
    bool (*passes)(const Challenge& challenge, double value);
    std::string (*title)(const Challenge& challenge, const std::string& value);
    bool paid = true;
    // Whether meeting it raises the profile's totalChallengeAchieved.
    bool counted = true;
};

using Text = const std::string&;

// These ask for at least some amount, so they can be granted as soon as it is reached: with a
// value of 90, survive passes at 90 seconds.
constexpr ChallengeRule duringPlay[] = {
    {"gatherGold", [](const Challenge&, double gold) { return profile().collectedGold >= gold; },
     [](const Challenge&, Text) -> std::string { return "Gold Gathered"; }},
    {"survive", [](const Challenge&, double seconds) { return levelSeconds() >= seconds; },
     [](const Challenge&, Text seconds) { return "Survive for " + seconds + "s"; }},
    {"killTotalSquads",
     [](const Challenge& kill, double count) { return sumFor(profile().killedSquads, kill.squadName) >= count; },
     [](const Challenge& kill, Text count) {
         return "Kill " + count + " " + (kill.squadName.empty() ? "people" : kill.squadName + " ");
     }},
    {"summonTotalSquads",
     [](const Challenge& drop, double count) { return sumFor(profile().summonedSquads, drop.squadName) >= count; },
     [](const Challenge& drop, Text count) {
         return "Summon " + count + " " + (drop.squadName.empty() ? "" : drop.squadName + " ") + "squads";
     }},
    {"killTotalSquadsWithSpell",
     [](const Challenge& kill, double count) {
         return sumFor(profile().killedSquadsWithSpell, kill.spellName) >= count;
     },
     [](const Challenge& kill, Text count) {
         return "Kill " + count + " people with " + (kill.spellName.empty() ? "" : kill.spellName + " ") + "support";
     }},
};

// Compares health as it stands at the check, not the hits taken. Without a castle the challenge
// fails.
bool castleUnharmed(const Challenge&, double) {
    const auto& castle = world().playerCastle;
    return castle && castle->health >= castle->initialHealth;
}

bool allBuildingsCaptured(const Challenge&, double) {
    return world().buildingListEnemy.empty() && world().buildingListNeutral.empty();
}

// Passes when no use is left over beside Virus: 3 uses with 3 of Virus pass, 4 with 3 do not.
bool onlyVirusUsed(const Challenge&, double) {
    return profile().usedSpells.sum() <= profile().usedSpells.get("Virus");
}

bool noPassiveUnlocked(const Challenge&, double) {
    return std::ranges::all_of(world().allPassives, [](const auto& passive) { return passive->locked != 0; });
}

bool onlyNamedSquadDropped(const Challenge& challenge, double) {
    const NameCounts& dropped = profile().summonedSquads;
    // With 5 squads dropped, all 5 must be of the named one; dropping none passes too. The rule's
    // value is a name, so the number is ignored.
    return dropped.sum() <= sumFor(dropped, challenge.text(challenge.id));
}

// Later play could still spoil these, or they would pass too early, so they are judged once the
// level is over: a time trial would hold from the first second.
constexpr ChallengeRule atLevelEnd[] = {
    {"timeTrial", [](const Challenge&, double seconds) { return levelSeconds() <= seconds; },
     [](const Challenge&, Text) -> std::string { return "Achievement Time Trial"; }},
    {.key = "noDamageCastle",
     .passes = castleUnharmed,
     .title = [](const Challenge&, Text) -> std::string { return "No Damage to Castle"; },
     .paid = false},
    {.key = "captureAllBuildings",
     .passes = allBuildingsCaptured,
     .title = [](const Challenge&, Text) -> std::string { return "All Captured"; },
     .paid = false},
    {"noSpell", onlyVirusUsed, [](const Challenge&, Text) -> std::string { return "No Support"; }},
    {.key = "noUpgrade",
     .passes = noPassiveUnlocked,
     .title = [](const Challenge&, Text) -> std::string { return "No Upgrades"; },
     .counted = false},
    {"destroyLevelWithOnly", onlyNamedSquadDropped,
     [](const Challenge&, Text squad) { return "Destroy with only " + squad; }},
};

void checkChallenge(const ChallengeRule& rule) {
    const auto& city = world().currentRegionXML;
    Challenge* challenge = city ? city->achievements.find(rule.key) : nullptr;
    if (!challenge || challenge->achieved)
        return;
    const std::string& value = challenge->text(rule.key);
    // A challenge with an empty value is passed over before its rule is asked.
    if (value.empty() || !rule.passes(*challenge, challenge->number(rule.key)))
        return;

    challenge->achieved = true;
    // For killTotalSquads with a value of 50, no squad name and a bonus of 100, the banner becomes
    // "Kill 50 people" and, on the next line, "+100 gold".
    std::string banner = rule.title(*challenge, value);
    if (rule.paid) {
        banner += "\n+" + std::to_string(challenge->bonus) + " gold";
        pay(challenge->bonus);
    }
    if (rule.counted)
        ++profile().totalChallengeAchieved;
    announce(std::move(banner));
}

void checkWaves() {
    // Passing the wave is enough: a record for wave 10 is granted at level 12. Its costume is not
    // handed out here.
    for (const auto& record : world().allAchievements)
        if (canBeGranted(*record) && record->bestEndlessWave > 0 && record->bestEndlessWave <= WK_World::endlessLevel)
            grant(*record, withBonus(record->name, *record));
}

/// A requirement that names nothing in `table` is never met.
bool requirementMet(const Unlockable& item, const auto& table) {
    if (item.requirement.empty())
        return true;
    const auto required = table.find(item.requirement);
    return required && required->locked == 0;
}

void makeAvailable(const auto& items, const auto& table, const WK_RegionMapXML& city) {
    const std::string race = WK_CharacterRace::IntParser(world().playerRace);
    for (const auto& item : items) {
        // An item that fails any test stays unmarked, so a later call tries it again; one that
        // passes is marked and announced once.
        if (item->requirementRegionAchieved || item->iconClass.empty() || item->requiredRegion(race) != city.name ||
            !requirementMet(*item, table))
            continue;
        item->requirementRegionAchieved = true;
        announce(item->name + " Available", item->iconClass);
    }
}

} // namespace

WK_AchievementHandler& WK_AchievementHandler::getInstance() {
    static WK_AchievementHandler instance;
    return instance;
}

void WK_AchievementHandler::checkUnlockedSquadOrSpell() {
    const auto& city = world().currentRegionXML;
    if (!city || !city->completed)
        return;
    makeAvailable(*world().getSquadList(world().playerRace), world().allSquads, *city);
    makeAvailable(*world().getSpellList(world().playerRace), world().allSpells, *city);
    makeAvailable(world().allPassives, world().allPassives, *city);
}

void WK_AchievementHandler::checkSpecialItems() {
    for (const auto& record : world().allAchievements)
        if (record->achieved)
            pushToCostumeArray(record->priceCostume);
}

void WK_AchievementHandler::checkInGameUpdatesAchievement() {
    std::ranges::for_each(duringPlay, checkChallenge);
    checkUnlockedSquadOrSpell();
}

void WK_AchievementHandler::checkEndOfLevelAchievement() {
    if (WK_World::currentInGame.is(StateKind::endless))
        checkWaves();
    else
        std::ranges::for_each(atLevelEnd, checkChallenge);
}

void WK_AchievementHandler::checkGlobalAchievements() {
    if (WK_World::currentInGame.is(StateKind::endless))
        return;
    for (const auto& record : world().allAchievements) {
        if (!canBeGranted(*record))
            continue;
        // A lifetime condition takes precedence, and the city is asked only if the record sets
        // none. A record that asks only for an endless wave gives no goal and is left to
        // checkWaves.
        auto goal = lifetimeGoal(*record);
        if (!goal)
            goal = cityGoal(*record);
        if (goal && goal->met) {
            grant(*record, goal->banner);
            pushToCostumeArray(record->priceCostume);
        }
    }
    // Counted last, so an achievement for holding others is granted on the arrival after theirs.
    profile().totalGetAchievements = static_cast<int>(
        std::ranges::count_if(world().allAchievements, [](const auto& record) { return record->achieved; }));
}

} // namespace game
