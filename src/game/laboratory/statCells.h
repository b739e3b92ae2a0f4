#pragma once

#include <string>
#include <vector>

namespace game {

struct WK_SpellXML;
struct WK_SquadXML;

/// One figure of the info panel. A cell without an icon is left blank.
struct StatCell {
    /// A key of the world's stat icons, such as "heart".
    std::string icon;
    std::string status;
    /// Shown while the cell is pressed; empty for none.
    std::string toolTip;

    bool operator==(const StatCell&) const = default;
};

using StatCells = std::vector<StatCell>;

/// The laboratory has nine cells; the endless shop's six leave out the gap before the hero's cell, and summons.
enum class CellLayout { full, compact };

/// Health, damage and armour summed over the members, range and speed averaged, with the profile's bonuses.
StatCells getSquadDesc(const WK_SquadXML& squad, int level, CellLayout layout = CellLayout::full);
/// A cell for each effect that the support has.
StatCells getSpellDesc(const WK_SpellXML& spell, int level, CellLayout layout = CellLayout::full);

/// Up to the next hundredth.
double roundUp(double number);

} // namespace game
