/*
 * Works out what the player can still buy for squads and supports, and at what price. Each answer
 * is computed afresh from the item's record and the player's status, so nothing here needs
 * refreshing after a purchase. The tab mark builds on the price, region and maximum checks, while
 * levelUp writes levels and leftover experience back to the status.
 */
#include "game/laboratory/itemTerms.h"

#include "game/core/WK_World.h"
#include "game/data/WK_CharacterRace.h"
#include "game/data/WK_Parser.h"
#include "game/profile/WK_Status.h"

namespace game {
namespace {

WK_Status& status() {
    return *world().playerStatus;
}

// The price grows with the charges held: at an upgrade price of 100, two charges make the third
// cost 300.
int chargePrice(const WK_SpellXML& spell) {
    return spell.upgradePrice * (charges(spell) + 1);
}

} // namespace

int squadLevel(const WK_SquadXML& squad) {
    return status().unitLevelList.get(squad.name, 1);
}

int charges(const WK_SpellXML& spell) {
    return status().spellQuantity.get(spell.name);
}

int nextPrice(const WK_SquadXML& squad) {
    return squad.locked ? squad.price : squad.price + squad.upgradePrice * squadLevel(squad);
}

int nextPrice(const WK_SpellXML& spell) {
    return spell.locked ? spell.unlockPrice : chargePrice(spell);
}

bool isMaxed(const WK_SquadXML& squad) {
    return !squad.locked && squadLevel(squad) >= squad.maxLevel;
}

bool isMaxed(const WK_SpellXML& spell) {
    return !spell.locked && (charges(spell) >= spell.maxQuantity || isVirus(spell));
}

bool isVirus(const WK_SpellXML& spell) {
    return spell.spellType == "virus";
}

std::string missingRegion(const Unlockable& item) {
    const auto region =
        world().parser->regionsVector.find(item.requiredRegion(WK_CharacterRace::IntParser(world().playerRace)));
    // A region that is not found blocks nothing, just like a completed one.
    return region && !region->completed ? region->name : "";
}

bool raisesTabMark(const WK_SquadXML& squad) {
    return missingRegion(squad).empty() && !isMaxed(squad) && status().gold >= nextPrice(squad);
}

bool raisesTabMark(const WK_SpellXML& spell) {
    const bool onSale = spell.locked ? missingRegion(spell).empty() : !isMaxed(spell);
    return onSale && !isVirus(spell) && status().gold >= std::min(chargePrice(spell), spell.unlockPrice);
}

void levelUp(const WK_SquadXML& squad) {
    // A squad without an entry starts at level 1, the same default that squadLevel uses.
    int& level = status().unitLevelList.try_emplace(squad.name, 1).first->second;
    int& experience = status().unitExpList[squad.name];
    // If the first two steps cost 100 and 150, 270 experience at level 1 gives level 3 with 20
    // left. At the top level the rest stays stored.
    while (level < squad.maxLevel && experience >= WK_World::getNextExp(squad, level))
        experience -= WK_World::getNextExp(squad, level++);
}

} // namespace game
