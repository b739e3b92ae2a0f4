/*
 * Folds a challenge that names a squad or support into the one that counts it, so that a single
 * entry carries both.
 */
#include "game/data/WK_RegionMapXML.h"

namespace game {
namespace {

void merge(ChallengeList& challenges, std::string_view namingId, std::string_view countingId,
           std::string Challenge::*name) {
    const Challenge* naming = challenges.find(namingId);
    Challenge* counting = challenges.find(countingId);
    // Without its partner, either challenge stays as it is.
    if (!naming || !counting)
        return;
    // Copy first: the erase shifts the entries and invalidates both pointers. "killSquad" with
    // "Orc" and "killTotalSquads" with "20" leave one challenge with squad name "Orc" and amount
    // 20.
    counting->*name = naming->text(namingId);
    challenges.erase(challenges.begin() + (naming - challenges.data()));
}

} // namespace

void WK_RegionMapXML::sortAchievements() {
    merge(achievements, "killSquad", "killTotalSquads", &Challenge::squadName);
    merge(achievements, "summonSquad", "summonTotalSquads", &Challenge::squadName);
    merge(achievements, "killWithSpell", "killTotalSquadsWithSpell", &Challenge::spellName);
}

} // namespace game
