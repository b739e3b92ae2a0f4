/*
 * Turns the records of squads and supports into the icon, text and tooltip cells of the info
 * panel. For a squad, the members' rows at the wanted level are collected first, then summed
 * together with the profile's bonuses. For a support, each effect present in the record adds a
 * cell, with its figures scaled to the level. The order in which cells are added is the order of
 * the returned list, and the layout decides whether the gap and the summon cells are included.
 */
#include "game/laboratory/statCells.h"

#include "game/core/WK_World.h"
#include "game/core/numbers.h"
#include "game/data/WK_Parser.h"
#include "game/profile/WK_Status.h"

namespace game {
namespace {

/// One member of a squad, with its stats at some level.
struct Member {
    // Both references point into the parser's data, so a member is for use at once and not for
    // keeping.
    const WK_CharXML& record;
    const ArrayEntry& row;
};

/// A level beyond a member's last row takes that row, as it does in battle.
std::vector<Member> membersAt(const WK_SquadXML& squad, int level) {
    std::vector<Member> members;
    for (const ArrayEntry& entry : squad.chars) {
        // An entry without a record, or whose record has no levels, is skipped and does not count
        // toward the averages. A character listed twice counts twice.
        const auto record = world().parser->charParser.things.find(entry.text("char"));
        // Levels count from 1 and rows from 0, hence the subtraction. The check for an empty list
        // must come first, as there would be no row to take.
        if (record && !record->levels.empty())
            members.push_back({*record, record->levels[nearestLevel(record->levels, level) - 1]});
    }
    return members;
}

// The bonus is rounded up on its own, so a bonus of 0.2 still adds a whole point for each member.
// The sum becomes an integer again after each member, not once at the end.
void addStat(int& sum, double value, double bonus = 0) {
    sum = toInt(sum + value) + ceilToInt(bonus);
}

std::string specialToolTip(const std::string& special) {
    static const std::map<std::string, std::string> toolTips{
        {"Area", "Deal damage to area"},
        {"Chain", "Chaining"},
        {"Range", "Use one or more projectiles"},
        {"Heal", "Heal units in an area"},
        {"Resurrect", "Resurrect one of your dying ally"},
        {"RaiseUndead", "Raise unit from corpses"},
        {"Summon", "Summon unit from thin air"},
        {"Buff", "Enchance allies in an area"},
    };
    // An unlisted special gives an empty text, which the cell treats as having no tooltip.
    const auto found = toolTips.find(special);
    return found == toolTips.end() ? "" : found->second;
}

// With several heroes the last one decides the tooltip; with none it stays empty.
StatCell heroCell(const std::vector<Member>& members) {
    std::string special;
    for (const Member& member : members)
        if (member.record.isHero)
            special = member.row.text("specialName");
    return {"hero", "Hero", specialToolTip(special)};
}

// Below 1 the multiplier itself follows the minus sign; from 1 up only the part above 1 follows
// the x. So 0.5 gives "-0.5" and 1.5 gives "x0.5".
std::string multiplierText(double multiplier) {
    return multiplier < 1 ? "-" + toText(roundUp(multiplier)) : "x" + toText(roundUp(multiplier) - 1);
}

int summonedFood(const WK_SpellXML& spell) {
    int food = 0;
    if (const auto squad = world().allSquads.find(spell.summon))
        for (const Member& member : membersAt(*squad, spell.level))
            food += member.row.integer("food");
    return food;
}

} // namespace

StatCells getSquadDesc(const WK_SquadXML& squad, int level, CellLayout layout) {
    const WK_Status& status = *world().playerStatus;
    const auto members = membersAt(squad, level);
    int health = 0;
    int damage = 0;
    int armor = 0;
    int speed = 0;
    int range = 0;
    for (const auto& [record, row] : members) {
        addStat(health, row.number("health"), status.bonusUnitHealth);
        addStat(damage, row.number("damage"), status.bonusDamage);
        // Unlike the other bonuses, which are flat amounts, this one is a share of the member's
        // own armour: 40 armour with a bonus of 0.25 adds 10.
        addStat(armor, row.number("armor"), row.number("armor") * status.bonusDefense);
        addStat(speed, row.number("moveSpeed"), status.bonusSpeed);
        addStat(range, row.number("attackRange"));
    }
    // At least 1, so that a squad without usable members does not divide by zero below.
    const int count = std::max(1, static_cast<int>(members.size()));
    StatCells cells{
        {"heart", toText(health), "Unit Health"},
        {"attack", toText(damage), "Damage"},
        {"range", std::to_string(range / count), "Range"},
        {"armor", toText(armor), "Armor"},
        {"speed", std::to_string(speed / count), "Movement Speed"},
    };
    if (squad.isHero) {
        // The blank cell comes sixth and moves the hero to the seventh place; in the compact
        // layout the hero takes the sixth and last.
        if (layout == CellLayout::full)
            cells.emplace_back();
        cells.push_back(heroCell(members));
    }
    return cells;
}

StatCells getSpellDesc(const WK_SpellXML& spell, int level, CellLayout layout) {
    // Scales a field of the record to the level and keeps it in hundredths.
    const auto value = [&](double field) {
        return toInt(WK_World::getSpellValue(field, spell.levelMultiplier, level) * 100) / 100.0;
    };
    const auto amount = [&](double field) { return toText(roundUp(value(field))); };
    // The record holds times in thousandths of a second: 1500 is shown as 1.5.
    const auto seconds = [&](int time) { return toText(roundUp(value(time)) / 1000); };

    StatCells cells;
    if (spell.damageUnit > 0)
        cells.push_back({"attack", amount(spell.damageUnit), "Damage"});
    if (spell.healUnit > 0)
        cells.push_back({"heart", amount(spell.healUnit), "Heal allies"});
    if (spell.healBuilding > 0)
        cells.push_back({"heart", amount(spell.healBuilding), "Heal allies building"});
    if (spell.stunTime > 0)
        cells.push_back({"stun", seconds(spell.stunTime), "Stun"});
    // The duration decides whether the effect exists, but the cell shows its multiplier.
    if (spell.speedTime > 0)
        cells.push_back({"speed", multiplierText(value(spell.speedMultiplier)), "Movement speed"});
    if (spell.attackSpeedTime > 0)
        cells.push_back({"hourglass", multiplierText(value(spell.attackSpeedMultiplier)), "Attack speed"});
    // A negative value brings its own minus sign, so only the others get the x.
    if (spell.armorPlusTime > 0)
        cells.push_back({"armor", (value(spell.armorPlus) < 0 ? "" : "x") + amount(spell.armorPlus), "Armor"});
    if (spell.invincibleTime > 0)
        cells.push_back({"berserk", seconds(spell.invincibleTime), "Invincible for a short time"});
    if (spell.resurrect) {
        // The cast keeps the division from being done in integers, which would give 0 below the
        // top level. Level 1 of 3 shows 33.34%.
        const double percent = roundUp(static_cast<double>(level) / spell.maxLevel * 100);
        cells.push_back({"resurrect", toText(percent) + "%", "Resurrect a dying ally"});
    }
    if (!spell.raiseArmy.empty())
        cells.push_back({"skull", "raise", "Raise a unit from the deads"});
    if (!spell.summon.empty() && layout == CellLayout::full) {
        cells.push_back({"soul", "summon", "Summon an army"});
        cells.push_back({"food", toText(summonedFood(spell)), "Food"});
    }
    return cells;
}

// Negative numbers move toward zero: 1.231 becomes 1.24, but -1.239 becomes -1.23.
double roundUp(double number) {
    return std::ceil(number * 100) * 0.01;
}

} // namespace game
