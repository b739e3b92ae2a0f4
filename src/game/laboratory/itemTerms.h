#pragma once

#include <string>

namespace game {

struct Unlockable;
struct WK_SpellXML;
struct WK_SquadXML;

/// The profile's level of a squad, and its charges of a support.
int squadLevel(const WK_SquadXML& squad);
int charges(const WK_SpellXML& spell);

/// The gold that unlocks a locked item, or else buys its next level or charge.
int nextPrice(const WK_SquadXML& squad);
int nextPrice(const WK_SpellXML& spell);
/// Whether an unlocked item has nothing left to buy.
bool isMaxed(const WK_SquadXML& squad);
bool isMaxed(const WK_SpellXML& spell);
bool isVirus(const WK_SpellXML& spell);

/// The city that must still be completed before the item is sold; empty when there is none.
std::string missingRegion(const Unlockable& item);
/// Whether the item, at the gold held now, puts the mark on its tab.
bool raisesTabMark(const WK_SquadXML& squad);
bool raisesTabMark(const WK_SpellXML& spell);

/// Turns a squad's stored experience into levels.
void levelUp(const WK_SquadXML& squad);

} // namespace game
