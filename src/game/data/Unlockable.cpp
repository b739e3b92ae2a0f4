/*
 * Returns the text that the race's own entry stores under the race name.
 */
#include "game/data/Unlockable.h"

namespace game {

std::string Unlockable::requiredRegion(std::string_view raceName) const {
    const ArrayEntry* entry = requirementRegion.find(raceName);
    return entry ? entry->text(raceName) : std::string();
}

} // namespace game
