/*
 * Writes the profile into its slot in the shape that loading reads back, with records and counts
 * stored by name and the player's race in a sub-record of its own. saveGame and saveGameGold both
 * fetch the slot's present progress, replace some of its keys and hand it to saveSlots::write with
 * a fresh summary. Keys they do not touch, such as the records of other races, therefore survive.
 * savedFields() and the savedLists arrays give saving and loading the same keys, so a key changed
 * on one side only would lose its value.
 */
#include "game/core/WK_World.h"
#include "game/data/WK_CharacterRace.h"
#include "game/data/WK_Parser.h"
#include "game/profile/SaveReader.h"
#include "game/profile/WK_Status.h"
#include "game/profile/saveSlots.h"
#include "game/profile/savedLists.h"
#include "platform/runtime/runtime.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using nlohmann::json;

// The place is the month less one, so month 3 gives "Mar"; at() throws for a month outside 1 to
// 12.
constexpr std::array monthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

const std::string& difficultyName() {
    return WK_World::difficultyRow()->name;
}

// Writes one key of each pair: an open, new item gives {"unlocked": 1, "newItem": 1}. The clearing
// key is written out because loading needs it to lower a flag that the table starts with raised.
json lockFlags(bool locked, int newItem) {
    return {{locked ? "locked" : "unlocked", 1}, {newItem ? "newItem" : "oldItem", 1}};
}

// A missing key stands for false, which fits raiseIfSet in loading.
void addIfSet(json& flags, const char* key, bool isSet) {
    if (isSet)
        flags[key] = 1;
}

json flagsOf(const Unlockable& item) {
    json flags = lockFlags(item.locked, item.newItem);
    flags["requirementRegionAchieved"] = item.requirementRegionAchieved;
    return flags;
}

json flagsOf(const WK_AchievementXML& achievement) {
    // The false only fills the lock pair with "unlocked", which loading does not read for an
    // achievement; its state is in the key added below.
    json flags = lockFlags(false, achievement.newItem);
    flags[achievement.achieved ? "achieved" : "unachieved"] = 1;
    return flags;
}

json flagsOf(const WK_WorldMapXML& map) {
    json flags = lockFlags(map.locked, map.newItem);
    addIfSet(flags, "destroyed", map.destroyed);
    return flags;
}

json flagsOf(const WK_RegionMapXML& region) {
    json flags = lockFlags(region.locked, region.newItem);
    addIfSet(flags, "destroyed", region.destroyed);
    addIfSet(flags, "completed", region.completed);
    addIfSet(flags, "easyDone", region.easyDone);
    addIfSet(flags, "mediumDone", region.mediumDone);
    addIfSet(flags, "hardDone", region.hardDone);
    // Stays an empty object when no challenge has been achieved. The reference points into flags,
    // so the ids land in the result.
    json& achieved = flags["achievements"] = json::object();
    for (const Challenge& challenge : region.achievements)
        if (challenge.achieved)
            achieved[challenge.id] = true;
    return flags;
}

/// Progress is stored by name, so that it survives a change in the order of a table.
template <class Record>
json returnArrayToObject(const NamedList<Record>& records) {
    // Begun as an object so that an empty table is stored as {} and not as null. Two records of
    // one name would share an entry, and the later one would win.
    json map = json::object();
    for (const auto& record : records)
        map[record->name] = flagsOf(*record);
    return map;
}

// Each list starts from a new object, so a name that has left the profile's list does not linger
// in the slot.
void addLists(json& record, const WK_Status& status, const std::array<SavedList, 4>& lists) {
    for (const auto& [key, counts] : lists) {
        json& values = record[key] = json::object();
        for (const auto& [name, number] : status.*counts)
            values[name] = number;
    }
}

// Numbers and booleans are written through their pointers. A field of another type compiles to
// nothing here, so it has to be saved separately.
void addFields(json& record, const Fields& fields) {
    for (const Field& field : fields)
        std::visit(
            [&]<class Value>(Value* value) {
                if constexpr (std::is_arithmetic_v<Value>)
                    record[std::string(field.name)] = *value;
            },
            field.value);
}

/// The laboratory leaves empty places in a loadout.
std::vector<std::string> namesOf(const auto& loadout) {
    // Closes the gaps, so the places are not kept: A, nothing, B is saved as A, B.
    std::vector<std::string> names;
    for (const auto& record : loadout)
        if (record)
            names.push_back(record->name);
    return names;
}

// Writing past the end of a json array fills the gap with nulls, so race 2 alone gives [null,
// null, names]. That keeps the race number as the position, which readEquipment relies on; a
// negative race must not occur.
json listByRace(const WK_Status::Equipment& equipment) {
    json list = json::array();
    for (const auto& [race, names] : equipment)
        list[static_cast<std::size_t>(race)] = names;
    return list;
}

// The flags come from the world's tables as they stand, so those must hold the state of the
// player's race. The loadouts of the other races go in too, though loading takes only the player's
// own.
json raceRecord(const WK_Status& status) {
    json record{{"allSquads", returnArrayToObject(world().allSquads)},
                {"allSpells", returnArrayToObject(world().allSpells)},
                {"allPassives", returnArrayToObject(world().allPassives)},
                {"maps", returnArrayToObject(world().parser->mapsVector)},
                {"regions", returnArrayToObject(world().parser->regionsVector)},
                {"squads", listByRace(status.equippedSquads)},
                {"spells", listByRace(status.equippedSpells)}};
    addLists(record, status, savedRaceLists);
    return record;
}

// The date and time are those of the call. loadGame takes the profile's name from this summary,
// not from the progress.
json summaryRecord(const WK_Status& status) {
    const runtime::Date date = runtime::today();
    const runtime::TimeOfDay time = runtime::timeOfDay();
    return {{"name", status.name},
            {"date", date.day},
            {"month", monthNames.at(date.month - 1)},
            {"hours", time.hour},
            {"minutes", time.minute},
            {"index", WK_World::savedIndex},
            {"difficulty", difficultyName()},
            {"saved", 1},
            {"race", world().playerRace},
            {"raceName", WK_CharacterRace::IntParser(world().playerRace)},
            {"gold", status.gold},
            {"totalFinishedTheGame", status.totalFinishedTheGame},
            {"bestEndlessWave", status.bestEndlessWave},
            {"firstTutorial", status.firstTutorial},
            {"reporterKilled", status.reporterKilled}};
}

} // namespace

void WK_Status::saveGame() {
    // Brings the profile's names up to date with the live loadouts first, because raceRecord
    // writes equippedSquads and equippedSpells.
    equippedSquads[world().playerRace] = namesOf(world().playerSquad);
    equippedSpells[world().playerRace] = namesOf(world().playerSpell);

    // Starting from the stored progress keeps the other races' records; an empty slot gives an
    // empty object to fill.
    json progress = saveSlots::progress(WK_World::savedIndex);
    progress["index"] = WK_World::savedIndex;
    progress["difficulty"] = difficultyName();
    progress["achievements"] = returnArrayToObject(world().allAchievements);
    progress["unlockedCostume"] = unlockedCostume;
    progress[WK_CharacterRace::IntParser(world().playerRace)] = raceRecord(*this);
    addFields(progress, savedFields());
    addLists(progress, *this, savedLifetimeLists);
    saveSlots::write(WK_World::savedIndex, summaryRecord(*this), std::move(progress));
}

// Saves only gold, achievements and the best wave; levels, lists and table flags in the progress
// stay as the last full save left them. The gold passed in goes to both the summary and the
// progress, and the profile's own gold is not changed.
void WK_Status::saveGameGold(double savedGold, int currentWave) {
    json summary = summaryRecord(*this);
    json progress = saveSlots::progress(WK_World::savedIndex);
    summary["gold"] = progress["gold"] = savedGold;
    progress["achievements"] = returnArrayToObject(world().allAchievements);
    progress["totalGetAchievements"] = totalGetAchievements;

    // The profile learns of a new best wave only when the slot is loaded, so the slot may know a better one.
    std::vector<std::string> faultsReportedAtLoad;
    const int savedBest = SaveReader(progress, "", faultsReportedAtLoad)["bestEndlessWave"].integer();
    // The current wave itself does not count. With 4 in the profile, 9 in the slot and wave 8
    // running, the result is max(4, 9, 7) = 9; at wave 12 it is 11.
    summary["bestEndlessWave"] = progress["bestEndlessWave"] = std::max({bestEndlessWave, savedBest, currentWave - 1});
    saveSlots::write(WK_World::savedIndex, std::move(summary), std::move(progress));
}

void WK_Status::deleteGame(const std::string& index) {
    saveSlots::erase(index);
}

} // namespace game
