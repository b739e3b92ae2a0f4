/*
 * Reads and edits the equipped names and their stock directly in the player's profile. The object
 * stores just its kind, so its methods are const although they change the profile, and two views
 * of one kind see the same entries. `add` and `remove` finish with `loadEquipments`, after names
 * and stock agree.
 */
#include "game/endless/Loadout.h"

#include "game/core/WK_World.h"
#include "game/core/lists.h"
#include "game/data/WK_CharacterRace.h"
#include "game/profile/WK_Status.h"

namespace game {

std::string Loadout::nameAt(std::size_t slot) const {
    return slot < names().size() ? names()[slot] : "";
}

int Loadout::stockAt(std::size_t slot) const {
    return isPermanent(slot) ? 1 + world().playerStatus->extraVirus : stockOf(nameAt(slot));
}

bool Loadout::hasRoomFor(const std::string& name) const {
    // A name already held fits even when the slots are full, since it takes no new one. `add` does
    // not check this itself.
    return holds(name) || names().size() < WK_Status::loadoutSize;
}

void Loadout::add(const std::string& name, int stock) const {
    if (!holds(name))
        names().push_back(name);
    // Stock adds up: 4 more on top of 4 make 8, still in one slot.
    stockOf(name) += stock;
    world().playerStatus->loadEquipments();
}

void Loadout::remove(std::size_t slot) const {
    if (slot >= names().size() || isPermanent(slot))
        return;
    // The stock goes first, because its key is read from the entry that is erased next.
    stockOf(names()[slot]) = 0;
    names().erase(names().begin() + static_cast<std::ptrdiff_t>(slot));
    world().playerStatus->loadEquipments();
}

void Loadout::dropSpent() const {
    // Goes from the back, since a removal moves the later entries up and a forward walk would skip
    // one.
    for (std::size_t slot = names().size(); slot-- > 0;)
        if (stockAt(slot) <= 0)
            remove(slot);
}

std::vector<std::string>& Loadout::names() const {
    WK_Status& status = *world().playerStatus;
    return (kind_ == Kind::supports ? status.equippedSpells : status.equippedSquads)[WK_CharacterRace::UNDEAD];
}

int& Loadout::stockOf(const std::string& name) const {
    WK_Status& status = *world().playerStatus;
    return (kind_ == Kind::supports ? status.spellQuantity : status.squadQuantity)[name];
}

bool Loadout::holds(const std::string& name) const {
    return contains(names(), name);
}

} // namespace game
