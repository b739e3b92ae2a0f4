/*
 * Reads the embedded levels and tables and distributes their records. Squads, supports and
 * passives go into the world's lists as the same shared objects that the readers hold, so play
 * changes them directly and only their noted flags can be put back. Maps, regions and achievements
 * are played on copies, which a reset makes anew from the untouched originals. The race ids must
 * be settled before anything is filed by race, and after a victory `unlockRegionOrMap` updates the
 * copies.
 */
#include "game/data/WK_Parser.h"

#include "game/core/WK_PopUp.h"
#include "game/core/WK_World.h"
#include "game/data/WK_CharacterRace.h"
#include "game/profile/WK_Status.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/xml.h"

namespace game {
namespace {

/// A path without its folders and its extension.
std::string baseName(const std::string& path) {
    // Without a slash, npos + 1 wraps to 0 and the name starts at the front. For "images/orc.png"
    // the start is 7 and the dot is at 10, which leaves "orc".
    const std::size_t start = path.rfind('/') + 1;
    return path.substr(start, path.rfind('.') - start);
}

pugi::xml_document table(const std::string& name) {
    return runtime::loadXml("tables/" + name + ".xml");
}

// A name without an asset still adds its empty class, so the later sounds keep their positions.
std::vector<AssetClass> extractMusic(const ArrayList& list) {
    std::vector<AssetClass> sounds;
    for (const ArrayEntry& entry : list)
        sounds.push_back(findAssetClass(entry.text("name")));
    return sounds;
}

// A multiplier missing from the row becomes NaN, not 0 or 1.
DifficultyRow difficultyRow(const ArrayEntry& entry) {
    return {.name = entry.text("name"),
            .healthMultiplier = entry.number("healthMultiplier"),
            .damageMultiplier = entry.number("damageMultiplier"),
            .goldMultiplier = entry.number("goldMultiplier"),
            .foodMultiplier = entry.number("foodMultiplier"),
            .expMultiplier = entry.number("expMultiplier")};
}

/// The ids of the races whose lists take a record of this race.
std::vector<int> racesOf(const std::string& raceName) {
    using Race = WK_CharacterRace;
    // This reads the current ids, so it must run after `assignRaceIds`. An unknown race name
    // yields the single id CRITTER.
    const int race = Race::StringParser(raceName);
    if (race == Race::ALL)
        return {Race::HUMAN, Race::ORC, Race::DRAGON, Race::MAJAPAHIT, Race::ELF, Race::UNDEAD};
    return {race};
}

// Copies each record into a new object, so changes made in play never reach the reader's originals
// and a reset can be repeated.
template <class Record>
NamedList<Record> workingCopies(const WK_XMLParser<Record>& reader) {
    NamedList<Record> copies;
    for (const auto& record : reader.things)
        copies.add(std::make_shared<Record>(*record));
    return copies;
}

} // namespace

// The order is binding: the race ids come from a loaded table, and the maps, squads and supports
// are filed by those ids. The listeners of `parsingComplete` find everything in place.
void WK_Parser::init() {
    loadLevels();
    loadTables();
    assignRaceIds();
    loadMaps();
    putPlayerProperties();
    putSquads();
    putSpells();
    putPassives();
    resetMap();
    resetRegion();
    resetAchievements();
    parsingComplete.emit();
}

void WK_Parser::loadLevels() {
    // A picture with a frame list beside it is an atlas.
    for (const std::string& path : assets::list("images/"))
        if (path.ends_with(".png") && !assets::find("images/" + baseName(path) + ".xml"))
            imageList[baseName(path)] = path;
    for (const std::string& path : assets::list("levels/"))
        levelList.add(baseName(path), std::make_shared<pugi::xml_document>(runtime::loadXml(path)));
}

void WK_Parser::loadTables() {
    charParser.parse(table("CharactersUndead"));
    charParser.parse(table("CharactersHuman"));
    squadParser.parse(table("SquadsHuman"));
    squadParser.parse(table("SquadsUndead"));
    buildingParser.parse(table("Buildings"));
    spellParser.parse(table("Spells"));
    passiveParser.parse(table("Passives"));
    chatParser.parse(table("Chats"));
    propertyParser.parse(table("PlayerProperties"));
    achievementParser.parse(table("Achievements"));
    bulletParser.parse(table("Bullets"));
    regionParser.parse(table("Regions"));

    const pugi::xml_document sentences = table("Trivia");
    for (const pugi::xml_node sentence : sentences.document_element().children("trivia"))
        trivia.emplace_back(sentence.text().get());
}

// The ids follow the order of the rows, starting at 0. A race without a row keeps its default id.
void WK_Parser::assignRaceIds() const {
    int id = 0;
    for (const ArrayEntry& race : propertyParser.things[0]->lockedRaces)
        WK_CharacterRace::assignId(race.text("name"), id++);
    // This must follow the loop, since UNDEAD may just have changed: with "undead" in the third
    // row it is 2 here, no longer 3.
    world().playerRace = WK_CharacterRace::UNDEAD;
}

void WK_Parser::loadMaps() {
    const pugi::xml_document maps = table("Maps");
    const int campaign = WK_CharacterRace::StringParser(maps.document_element().attribute("campaign").value());
    worldMapClass[campaign] = findAssetClass(maps.document_element().attribute("linkageName").value());
    mapParser.parseMap(maps, campaign);
}

void WK_Parser::putPlayerProperties() const {
    const WK_PlayerPropertyXML& properties = *propertyParser.things[0];
    // The profile is handed to the world only after its constants and music have been set.
    auto status = std::make_shared<WK_Status>();
    copyProperties(*status);
    status->menuSounds = extractMusic(properties.menuSounds);
    status->battleSounds = extractMusic(properties.battleSounds);
    status->ambientSounds = extractMusic(properties.ambientSounds);
    world().playerStatus = std::move(status);

    WK_World::difficulties.clear();
    for (const ArrayEntry& entry : properties.difficulties)
        WK_World::difficulties.push_back(difficultyRow(entry));
}

void WK_Parser::copyProperties(WK_Status& status) const {
    const WK_PlayerPropertyXML& properties = *propertyParser.things[0];
    // Assigns only the shared base, which carries over all upgrade names, prices and effects in
    // one step.
    static_cast<UpgradeTerms&>(status) = properties;
    status.initialGold = properties.goldInitial;
    status.initialCastleHealth = properties.castleHealth;
    status.lockedRaces = properties.lockedRaces;
    // Comes last so that `init` runs with the constants in place.
    status.init();
}

void WK_Parser::putSquads() {
    for (const auto& squad : squadParser.things) {
        // There is one row per level, so five rows make 5 the highest level.
        squad->maxLevel = static_cast<int>(squad->levels.size());
        noteTableFlags(*squad, world().squadUnlocked);
        for (const int race : racesOf(squad->race)) {
            // A race without a squad list gets null here, and its squads go to the critters.
            SquadRecords* list = world().getSquadList(race);
            (list ? *list : world().critters).push_back(squad);
        }
        // Stands outside the inner loop: a squad of race "all" enters six race lists but is added
        // here once.
        world().allSquads.add(squad);
    }
}

void WK_Parser::putSpells() {
    for (const auto& spell : spellParser.things) {
        noteTableFlags(*spell, world().spellUnlocked);
        // A support whose race has no list is reachable through `allSpells` alone.
        for (const int race : racesOf(spell->race))
            if (SpellRecords* list = world().getSpellList(race))
                list->push_back(spell);
        world().allSpells.add(spell);
    }
}

void WK_Parser::putPassives() {
    for (const auto& passive : passiveParser.things) {
        noteTableFlags(*passive, world().passiveUnlocked);
        world().allPassives.add(passive);
    }
}

// Must see the record before play changes it, as it saves the table's values for `resetItemFlags`.
// The stored pointer stays valid because the reader's list shares ownership of the record.
void WK_Parser::noteTableFlags(Unlockable& record, std::set<std::string>& unlockedNames) {
    if (record.locked == 0)
        unlockedNames.insert(record.name);
    tableFlags_.push_back({&record, record.newItem, record.requirementRegionAchieved});
}

// `locked` is not restored here; the names unlocked by the tables are kept in the world's sets
// instead.
void WK_Parser::resetItemFlags() const {
    for (const TableFlags& flags : tableFlags_) {
        flags.record->newItem = flags.newItem;
        flags.record->requirementRegionAchieved = flags.requirementRegionAchieved;
    }
}

void WK_Parser::resetMap() {
    mapsVector = workingCopies(mapParser);
}

void WK_Parser::resetRegion() {
    // The copies start with the challenges as the table gives them, so each reset has to merge
    // them again.
    regionsVector = workingCopies(regionParser);
    for (const auto& region : regionsVector)
        region->sortAchievements();
}

void WK_Parser::resetAchievements() const {
    world().allAchievements = workingCopies(achievementParser);
}

// Marks the won region, opens the map it names and the region after it, and then tests whether the
// whole map is conquered. Does nothing unless both the current map and the current region are
// known.
void WK_Parser::unlockRegionOrMap(bool destroyed) const {
    const auto map = mapsVector.find(world().currentMapName);
    const auto played = world().currentRegionXML;
    if (!map || !played)
        return;

    // Keeps the order of the map's rows, which decides what "next" means. The pointers are used
    // unchecked, so each listed name must belong to a region.
    std::vector<WK_RegionMapXML*> regions;
    for (const ArrayEntry& entry : map->regions)
        regions.push_back(regionsVector.find(entry.text("name")).get());

    if (const auto won = std::ranges::find(regions, played->name, &WK_RegionMapXML::name); won != regions.end()) {
        // The world may still hold a region from before a reset, which is a different object from
        // the copy of the same name; both are marked. If they are one object, the second pass
        // changes nothing.
        for (WK_RegionMapXML* region : {*won, played.get()}) {
            region->completed = true;
            // Once set, the flag stays, even if the region is won again without destruction.
            region->destroyed = region->destroyed || destroyed;
        }
        unlockMap((*won)->unlockMap);
        // With regions A, B and a hidden C, winning A unlocks B, and winning B conquers the map
        // while C stays locked. A hidden region in the middle is left locked and conquers nothing.
        if (const auto next = won + 1; next != regions.end()) {
            // A hidden region at the end of a map does not hold up its conquest.
            if (!(*next)->hidden)
                (*next)->locked = false;
            else if (*next == regions.back())
                map->destroyed = true;
        }
    }
    // Also covers regions won out of order, where the last one completed need not be the last in
    // the list.
    if (std::ranges::all_of(regions, &WK_RegionMapXML::completed))
        map->destroyed = true;
}

void WK_Parser::unlockMap(const std::string& name) const {
    const auto map = mapsVector.find(name);
    // A map that is already open returns here, so winning the region again does not repeat the
    // message.
    if (!map || !map->locked)
        return;
    map->locked = false;
    WK_PopUp::getInstance().append(map->name + " unlocked");
}

} // namespace game
