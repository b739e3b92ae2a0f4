/*
 * Finds the world's list for a given side or race, so callers need not choose between the fields.
 * Lookups by side return references to the lists themselves, so changes made through them are
 * changes to the world. Lookups by race return a pointer that may be null. The lists by area need
 * resetAreaLists before they are indexed, and getMapList needs loadParser first.
 */
#include "game/core/WK_World.h"

#include "game/data/WK_CharacterRace.h"
#include "game/data/WK_Parser.h"

namespace game {
namespace {

// Any side but player and enemy ends at the neutral list, critters included. An accessor with a
// separate critter list must pick it before calling this.
template <class List>
List& bySide(Side side, List& player, List& enemy, List& neutral) {
    if (side == Side::player)
        return player;
    return side == Side::enemy ? enemy : neutral;
}

// Compares the race with six known ids and gives null for any other, so callers must test the
// result. The table holds addresses, so no list is copied.
template <class List>
List* byRace(int race, List& human, List& dragon, List& elf, List& majapahit, List& orc, List& undead) {
    using Race = WK_CharacterRace;
    const std::pair<int, List*> lists[] = {{Race::HUMAN, &human}, {Race::DRAGON, &dragon},
                                           {Race::ELF, &elf},     {Race::MAJAPAHIT, &majapahit},
                                           {Race::ORC, &orc},     {Race::UNDEAD, &undead}};
    for (const auto& [id, list] : lists)
        if (id == race)
            return list;
    return nullptr;
}

} // namespace

// Critters have their own list only here; their dying units, bullets and buildings share the
// neutral lists.
UnitList& WK_World::unitList(Side side) {
    return side == Side::critter ? critterList : bySide(side, unitListPlayer, unitListEnemy, unitListNeutral);
}

UnitList& WK_World::dyingList(Side side) {
    return bySide(side, dyingListPlayer, dyingListEnemy, dyingListNeutral);
}

BulletList& WK_World::bulletList(Side side) {
    return bySide(side, bulletListPlayer, bulletListEnemy, bulletListNeutral);
}

BuildingList& WK_World::buildingList(Side side) {
    return bySide(side, buildingListPlayer, buildingListEnemy, buildingListNeutral);
}

std::vector<UnitList>& WK_World::unitListArea(Side side) {
    return bySide(side, unitListAreaPlayer, unitListAreaEnemy, unitListAreaNeutral);
}

std::vector<UnitList>& WK_World::dyingListArea(Side side) {
    return bySide(side, dyingListAreaPlayer, dyingListAreaEnemy, dyingListAreaNeutral);
}

// assign drops the old entries as well as setting the size, so every area starts empty. References
// to single area lists taken earlier no longer hold. Critters are left out because they would only
// reach the neutral lists again.
void WK_World::resetAreaLists() {
    for (const Side side : {Side::player, Side::enemy, Side::neutral}) {
        unitListArea(side).assign(areaMaxNum, {});
        dyingListArea(side).assign(areaMaxNum, {});
    }
}

// Replaces any earlier parser. Maps already handed out by getMapList live on through their shared
// pointers.
void WK_World::loadParser() {
    parser = std::make_shared<WK_Parser>();
}

SquadRecords* WK_World::getSquadList(int race) {
    return byRace(race, humanSquads, dragonSquads, elfSquads, majapahitSquads, orcSquads, undeadSquads);
}

SpellRecords* WK_World::getSpellList(int race) {
    return byRace(race, humanSpells, dragonSpells, elfSpells, majapahitSpells, orcSpells, undeadSpells);
}

// Builds a new vector in the parser's order, empty if no map fits the race. The map objects are
// shared, so editing one changes it for the parser too.
std::vector<std::shared_ptr<WK_WorldMapXML>> WK_World::getMapList(int race) const {
    std::vector<std::shared_ptr<WK_WorldMapXML>> maps;
    for (const auto& worldMap : parser->mapsVector)
        if (worldMap->campaign == race)
            maps.push_back(worldMap);
    return maps;
}

} // namespace game
