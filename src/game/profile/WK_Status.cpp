/*
 * Moves the player's profile through its stages: new game, harder replay, level start, endless run
 * and the tally after a level. Groups of plain fields are reset by assigning a fresh base, while
 * name lists, the records' locks and the world's loadout are handled one by one. Order matters in
 * two places: locks must be reset before a starting loadout is picked from them, and
 * calculateTotal must run before the next reset, which empties the counters it adds up.
 */
#include "game/profile/WK_Status.h"

#include "game/core/WK_World.h"
#include "game/data/WK_CharacterRace.h"
#include "game/data/WK_Parser.h"

namespace game {
namespace {

/// What each followed page pays again at the start of a harder replay.
constexpr int followReward = 1000;

// Callers must name the base, as in clear<Bonuses>(*this). Left to deduction, Group would be the
// whole WK_Status and the entire profile would be replaced. Default member values apply, so
// clearing CampaignFlags puts days back to 1.
template <class Group>
void clear(Group& group) {
    group = {};
}

// Works in both directions: a record in the set is opened even if it was locked, and every other
// one is locked.
template <class Record>
void lockAgain(const NamedList<Record>& records, const std::set<std::string>& unlockedFromTheStart) {
    for (const auto& record : records)
        record->locked = unlockedFromTheStart.contains(record->name) ? 0 : 1;
}

// Takes unlocked records in table order up to loadoutSize, and fewer if not enough are open.
template <class Records>
Records firstUnlocked(const Records& records) {
    Records loadout;
    for (const auto& record : records)
        if (record->locked == 0 && loadout.size() < WK_Status::loadoutSize)
            loadout.push_back(record);
    return loadout;
}

template <class Record>
void equip(std::vector<std::shared_ptr<Record>>& loadout, const WK_Status::Equipment& equipment,
           const NamedList<Record>& records) {
    const auto names = equipment.find(world().playerRace);
    // A race with no entry keeps the present loadout, whereas an entry with an empty list empties
    // it.
    if (names == equipment.end())
        return;
    loadout.clear();
    for (const std::string& name : names->second)
        loadout.push_back(records.find(name));
}

} // namespace

// Of the upgrade levels only extraVirus is cleared here. The others, the bonuses and the equipped
// names are left to restartCampaign.
void WK_Status::init() {
    clear<LevelCounters>(*this);
    clear<LifetimeTotals>(*this);
    clear<CampaignFlags>(*this);
    gold = initialGold;
    extraVirus = 0;
    autoShowLabChecked = true;
    for (NameCounts* list : {&unitLevelList, &unitExpList, &spellLevelList, &spellQuantity, &squadQuantity})
        list->clear();
}

void WK_Status::newGame() {
    fbDone = twitterDone = crestwoldFbDone = crestwoldTwitterDone = false;
    armyTutorialDone = 0;
    firstTutorial = 0;
    unlockedCostume = {normalCostume};
    world().parser->copyProperties(*this);
    world().parser->resetItemFlags();
    world().parser->resetAchievements();
    // Only a new game locks the supports again. restartCampaign leaves their locks alone, which is
    // how a harder replay keeps them, and it must follow because it picks the loadout from these
    // locks.
    resetSpell();
    restartCampaign();
}

void WK_Status::newGamePlus() {
    restartCampaign();
    // The entries are erased, not set to 0, since a missing name lets get return the caller's
    // default.
    for (const auto& squad : *world().getSquadList(world().playerRace))
        unitLevelList.erase(squad->name);
    ++totalFinishedTheGame;
    // Two pages followed add 2000 gold.
    for (const bool followed : {fbDone, twitterDone, crestwoldFbDone, crestwoldTwitterDone})
        if (followed)
            gold += followReward;
}

void WK_Status::restartCampaign() {
    clear<CampaignFlags>(*this);
    resetBonus();
    resetPassive();
    resetSquad();
    world().parser->resetMap();
    world().parser->resetRegion();

    equippedSquads.clear();
    equippedSpells.clear();
    world().playerPassive.clear();
    // resetSquad has run by now, so only squads open from the start can be chosen. Supports are
    // chosen from whatever is unlocked at this moment.
    world().playerSquad = firstUnlocked(*world().getSquadList(world().playerRace));
    world().playerSpell = firstUnlocked(*world().getSpellList(world().playerRace));
}

void WK_Status::resetSpell() {
    lockAgain(world().allSpells, world().spellUnlocked);
}

void WK_Status::resetSquad() {
    lockAgain(world().allSquads, world().squadUnlocked);
}

void WK_Status::resetPassive() {
    lockAgain(world().allPassives, world().passiveUnlocked);
    clear<UpgradeLevels>(*this);
}

void WK_Status::reset() {
    clear<LevelCounters>(*this);
    // Only the first support in the table is restocked, to 3 with an extraVirus of 2; stocks of
    // other supports stay as they are.
    spellQuantity[world().allSpells[0]->name] = 1 + extraVirus;
}

// Sets the world's loadout and the equipped names side by side, so that loadEquipments rebuilds
// the same loadout for the UNDEAD race instead of bringing back the campaign's.
void WK_Status::resetEndless() {
    const auto virus = world().allSpells.find("Virus");
    world().playerSquad.clear();
    world().playerSpell = {virus};
    equippedSquads[WK_CharacterRace::UNDEAD].clear();
    equippedSpells[WK_CharacterRace::UNDEAD] = {virus->name};
    spellQuantity.clear();
    squadQuantity.clear();
    clear<UpgradeLevels>(*this);
}

void WK_Status::resetBonus() {
    clear<Bonuses>(*this);
}

// Each bonus here is assigned as level times value per level, so a level of 3 at 5 each gives 15,
// and calling this again does not pile anything up. Bonuses that are not assigned here keep their
// values.
void WK_Status::calculateBonus() {
    bonusLifeSpan = lifeSpanBonusValue * lifeSpanLevel;
    bonusSpeed = speedBonusValue * speedLevel;
    bonusUnitHealth = damageResistanceBonusValue * damageResistanceLevel;
    bonusDamage = attackBonusValue * attackLevel;
    bonusInfectionChance = infectionChanceBonusValue * infectionChanceLevel;
    bonusCoinMagnet = coinMagnetBonusValue * coinMagnetLevel;
    totalUpgrades = lifeSpanLevel + speedLevel + damageResistanceLevel + attackLevel + infectionChanceLevel +
                    virusDirectionLevel + penetratePeople + penetrateWall + coinMagnetLevel + extraVirus;
}

// Adds to the totals without clearing the counters, so it must run once per level; a second call
// would count the level twice.
void WK_Status::calculateTotal() {
    totalGold += collectedGold;
    totalKills += counterKills;
    totalInfected += counterInfected;
    totalUnitLost += counterUnitLost;
    // The counter can stand below 0, and such a level must not lower the lifetime total.
    totalBuildingCaptured += std::max(counterBuildingCaptured, 0);
    totalDamage += unitDamageList.sum();
    totalKilledSquads.add(killedSquads);
    totalSummonedSquads.add(summonedSquads);
    totalUsedSpells.add(usedSpells);
}

void WK_Status::loadEquipments() const {
    equip(world().playerSquad, equippedSquads, world().allSquads);
    equip(world().playerSpell, equippedSpells, world().allSpells);
}

// The fields point into this object, so the list must not outlive the profile. The last one is
// spelled out because its key in the slot differs from the member's name.
Fields WK_Status::savedFields() {
    return {FIELD(gold),
            FIELD(days),
            FIELD(totalGold),
            FIELD(totalScore),
            FIELD(totalDamage),
            FIELD(totalKills),
            FIELD(totalInfected),
            FIELD(totalUnitLost),
            FIELD(totalBuildingCaptured),
            FIELD(totalInvadedTown),
            FIELD(totalCompletedTown),
            FIELD(totalDestroyedTown2),
            FIELD(totalChallengeAchieved),
            FIELD(totalGetAchievements),
            FIELD(totalUpgrades),
            FIELD(totalPlayTime),
            FIELD(totalFinishedTheGame),
            FIELD(bestEndlessWave),
            FIELD(completedTheGame),
            FIELD(destroyAll),
            FIELD(unlockHiddenTown),
            FIELD(reporterKilled),
            FIELD(onContinueGame),
            FIELD(firstTutorial),
            FIELD(autoShowLabChecked),
            FIELD(fbDone),
            FIELD(twitterDone),
            FIELD(crestwoldFbDone),
            FIELD(crestwoldTwitterDone),
            FIELD(lifeSpanLevel),
            FIELD(speedLevel),
            FIELD(damageResistanceLevel),
            FIELD(attackLevel),
            FIELD(infectionChanceLevel),
            FIELD(coinMagnetLevel),
            FIELD(virusDirectionLevel),
            FIELD(penetrateWall),
            FIELD(penetratePeople),
            FIELD(extraVirus),
            Field{"armyTutorial", &armyTutorialDone}};
}

// Here armyTutorialDone is listed under two keys, the slot's "armyTutorial" and its own name.
Fields WK_Status::fields() {
    return savedFields() +
           Fields{FIELD(name),         FIELD(armyTutorialDone), FIELD(collectedGold),   FIELD(elapsedTime),
                  FIELD(counterKills), FIELD(counterInfected),  FIELD(counterUnitLost), FIELD(counterBuildingCaptured)};
}

} // namespace game
