/*
 * Restores a profile from a save slot. loadGame starts from newGame(), then lays the slot's values
 * over the world's tables and the profile through small readers that share one SaveReader and one
 * list of faults. What belongs to a race is read from that race's own sub-record, and
 * achievements, lifetime counts and plain fields from the level above it. world().playerRace
 * chooses the sub-record and the loadout, so it must be right before the readers run.
 */
#include "game/core/WK_World.h"
#include "game/core/lists.h"
#include "game/data/WK_CharacterRace.h"
#include "game/data/WK_Parser.h"
#include "game/profile/SaveReader.h"
#include "game/profile/WK_Status.h"
#include "game/profile/saveSlots.h"
#include "game/profile/savedLists.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

/// Sets a flag by whichever of its two keys the entry has.
template <class Flag>
void readEitherWay(Flag& flag, const SaveReader& setKey, const SaveReader& clearKey) {
    // The set key is read last and so wins when an entry has both: "locked" and "unlocked"
    // together end as locked. With neither key the flag keeps the value it had.
    if (clearKey.flag())
        flag = false;
    if (setKey.flag())
        flag = true;
}

// Never lowers a flag. Saving leaves most of these keys out when the flag is down, so a missing
// key says nothing and the present value stands.
template <class Flag>
void raiseIfSet(Flag& flag, const SaveReader& key) {
    if (key.flag())
        flag = true;
}

void applyFlags(Unlockable& item, const SaveReader& flags) {
    readEitherWay(item.locked, flags["locked"], flags["unlocked"]);
    // Saving writes this key even when it is false; a stored false then changes nothing here.
    raiseIfSet(item.requirementRegionAchieved, flags["requirementRegionAchieved"]);
}

void applyFlags(WK_AchievementXML& achievement, const SaveReader& flags) {
    readEitherWay(achievement.achieved, flags["achieved"], flags["unachieved"]);
}

void applyFlags(WK_WorldMapXML& map, const SaveReader& flags) {
    readEitherWay(map.locked, flags["locked"], flags["unlocked"]);
    raiseIfSet(map.destroyed, flags["destroyed"]);
}

void applyFlags(WK_RegionMapXML& region, const SaveReader& flags) {
    // A region that its table has open is never locked by a save.
    if (flags["unlocked"].flag())
        region.locked = false;
    raiseIfSet(region.destroyed, flags["destroyed"]);
    raiseIfSet(region.completed, flags["completed"]);
    raiseIfSet(region.easyDone, flags["easyDone"]);
    raiseIfSet(region.mediumDone, flags["mediumDone"]);
    raiseIfSet(region.hardDone, flags["hardDone"]);
    // The save lists achieved challenges by id, so an id that is not there leaves the challenge as
    // it was.
    for (Challenge& challenge : region.achievements)
        raiseIfSet(challenge.achieved, flags["achievements"][challenge.id]);
}

// Walks the table and not the save: a saved name without a record is passed over, and a record
// that the save does not name keeps its flags. The record's type picks the applyFlags overload.
template <class Record>
void loadObjectToArray(const NamedList<Record>& records, const SaveReader& map) {
    for (const auto& record : records) {
        const SaveReader flags = map[record->name];
        readEitherWay(record->newItem, flags["newItem"], flags["oldItem"]);
        applyFlags(*record, flags);
    }
}

// The names come from the save itself and are not checked against a table. A zero is skipped, so
// {"a": 3, "b": 0} sets a to 3 and adds no entry for b.
void readLists(WK_Status& status, const SaveReader& record, const std::array<SavedList, 4>& lists) {
    for (const auto& [key, counts] : lists)
        for (const std::string& name : record[key].keys())
            if (const int number = record[key][name].integer(); number != 0)
                (status.*counts)[name] = number;
}

/// The screens index the rows of a table by these levels.
template <class Record>
void limitLevels(NameCounts& levels, const NamedList<Record>& records, const SaveReader& saved) {
    // Reads each level again, this time with the record's maxLevel as the upper bound, which
    // readLists cannot know. A name that the table lacks keeps the number it has.
    for (auto& [name, level] : levels)
        if (const auto record = records.find(name))
            level = saved[name].integer(level, record->maxLevel);
}

/// The first few different names of a saved loadout that the race can equip.
template <class Records>
std::vector<std::string> readLoadout(const SaveReader& saved, const Records& ofRace, std::vector<std::string> names) {
    // The names passed in stay in front and count towards loadoutSize. Starting from none, a saved
    // A, A, X, B for a race that has only A and B gives A, B.
    for (const SaveReader& entry : saved.entries()) {
        const std::string name = entry.text();
        const bool known = std::ranges::any_of(ofRace, [&](const auto& record) { return record->name == name; });
        if (known && !contains(names, name) && names.size() < WK_Status::loadoutSize)
            names.push_back(name);
    }
    return names;
}

void readEquipment(WK_Status& status, const SaveReader& record) {
    const int race = world().playerRace;
    // The saved loadouts form an array with the race number as position. If the array is too short
    // for this race, the equipment stays as it was; a negative race would turn into a huge
    // position and fail the same test.
    const auto position = static_cast<std::size_t>(race);
    if (const auto squads = record["squads"].entries(); position < squads.size())
        status.equippedSquads[race] = readLoadout(squads[position], *world().getSquadList(race), {});
    // No level can be played without the virus in the first slot.
    if (const auto spells = record["spells"].entries(); position < spells.size())
        status.equippedSpells[race] =
            readLoadout(spells[position], *world().getSpellList(race), {world().allSpells[0]->name});
}

void readRaceRecord(WK_Status& status, const SaveReader& record) {
    loadObjectToArray(world().allSquads, record["allSquads"]);
    loadObjectToArray(world().allSpells, record["allSpells"]);
    loadObjectToArray(world().allPassives, record["allPassives"]);
    loadObjectToArray(world().parser->mapsVector, record["maps"]);
    loadObjectToArray(world().parser->regionsVector, record["regions"]);
    readLists(status, record, savedRaceLists);
    // Must follow readLists, because limitLevels visits only the names already in the level lists.
    limitLevels(status.unitLevelList, world().allSquads, record["unitLevelList"]);
    limitLevels(status.spellLevelList, world().allSpells, record["spellLevelList"]);
    readEquipment(status, record);
}

// Recognises a field by its address, so the pointer has to point into this same status object. The
// address of speedLevel gives speedMax; a field without a row here gets largestInteger, which is
// no practical limit.
int highestValue(const WK_Status& status, const int* field) {
    const std::map<const int*, int> caps{{&status.lifeSpanLevel, WK_Status::lifeSpanMax},
                                         {&status.speedLevel, WK_Status::speedMax},
                                         {&status.damageResistanceLevel, WK_Status::damageResistanceMax},
                                         {&status.attackLevel, WK_Status::attackMax},
                                         {&status.infectionChanceLevel, WK_Status::infectionChanceMax},
                                         {&status.coinMagnetLevel, WK_Status::coinMagnetMax},
                                         {&status.virusDirectionLevel, WK_Status::virusDirectionMax},
                                         {&status.extraVirus, WK_Status::extraVirusMax},
                                         {&status.penetrateWall, 1},
                                         {&status.penetratePeople, 1}};
    return caps.contains(field) ? caps.at(field) : SaveReader::largestInteger;
}

// Each field's present value is handed over as the fallback, so a key that the slot lacks leaves
// what newGame() set. A field of another type than these three is passed over.
void readFields(WK_Status& status, const SaveReader& progress) {
    for (const auto& [key, field] : status.savedFields()) {
        if (int* const* integer = std::get_if<int*>(&field))
            **integer = progress[key].integer(**integer, highestValue(status, *integer));
        else if (double* const* real = std::get_if<double*>(&field))
            **real = progress[key].real(**real);
        else if (bool* const* flag = std::get_if<bool*>(&field))
            **flag = progress[key].flag(**flag);
    }
}

// The normal costume comes first whether or not it was saved. Blank and repeated names are
// dropped: "x", "", "x" gives the normal costume and x.
std::vector<std::string> readCostumes(const SaveReader& saved) {
    std::vector<std::string> costumes{WK_Status::normalCostume};
    for (const SaveReader& entry : saved.entries())
        if (std::string name = entry.text(); !name.empty() && !contains(costumes, name))
            costumes.push_back(std::move(name));
    return costumes;
}

// The row's position becomes the enum value, so the rows must stand in the order of the Difficulty
// enumerators. An unknown name leaves the difficulty alone.
void readDifficulty(const SaveReader& saved) {
    const auto& rows = WK_World::difficulties;
    if (const auto row = std::ranges::find(rows, saved.text(), &DifficultyRow::name); row != rows.end())
        WK_World::difficulty = static_cast<Difficulty>(row - rows.begin());
}

} // namespace

void WK_Status::loadGame(const std::string& index) {
    // Has to come first: the readers only lay values over what is there, so anything the slot does
    // not mention would otherwise remain from the profile played before.
    newGame();
    name = saveSlots::summary(index).value_or(saveSlots::Summary()).name;

    const nlohmann::json record = saveSlots::progress(index);
    std::vector<std::string> faults;
    // The prefix places each fault within the whole save file, such as /local1/data for the second
    // slot.
    const SaveReader progress(record, "/" + index + "/data", faults);
    readRaceRecord(*this, progress[WK_CharacterRace::IntParser(world().playerRace)]);
    loadObjectToArray(world().allAchievements, progress["achievements"]);
    readLists(*this, progress, savedLifetimeLists);
    readFields(*this, progress);
    unlockedCostume = readCostumes(progress["unlockedCostume"]);
    readDifficulty(progress["difficulty"]);
    saveSlots::reportDamage(faults);

    // Needs the locks that readRaceRecord has just restored. It appends without looking for
    // duplicates, so playerPassive must not hold these passives yet.
    for (const auto& passive : world().allPassives)
        if (passive->locked == 0)
            world().playerPassive.push_back(passive);
    loadEquipments();
}

} // namespace game
