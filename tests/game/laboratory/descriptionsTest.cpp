/*
 * Compares the laboratory's descriptions of upgrades, squads and supports with fixed figures. The
 * tests write levels, bonuses or records into the player's status, the world's tables or objects
 * of their own, ask for the text or the cells, and match icons and values in order. The last one
 * runs over the game's own supports instead and checks only that they fit.
 */
#include "game/data/WK_Parser.h"
#include "game/laboratory/Upgrade.h"
#include "game/laboratory/statCells.h"
#include "game/profile/WK_Status.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;

// Joins the icon and value of every cell, so an empty cell would show as a lone space; the third
// part of a cell is left out.
std::vector<std::string> figures(const StatCells& cells) {
    std::vector<std::string> texts;
    for (const StatCell& cell : cells)
        texts.push_back(cell.icon + " " + cell.status);
    return texts;
}

class Descriptions : public GameTest {
protected:
    /// Adds a character with one level row to the tables and to the squad.
    void addMember(const std::string& name, decltype(ArrayEntry::values) row, bool isHero = false) {
        const auto record = std::make_shared<WK_CharXML>();
        record->name = name;
        record->isHero = isHero;
        record->levels.push_back({"", std::move(row)});
        world().parser->charParser.things.add(record);
        squad.chars.push_back({"char", {{"char", name}}});
    }

    WK_Status& status = *world().playerStatus;
    WK_SquadXML squad;
};

TEST_F(Descriptions, GradedUpgradesNameTheNextLevelsEffectUntilTheCap) {
    const struct {
        UpgradeKind kind;
        int& level;
        int at;
        std::string effect;
    } cases[]{
        {UpgradeKind::lifeSpan, status.lifeSpanLevel, 0, "0.75 seconds"},
        {UpgradeKind::lifeSpan, status.lifeSpanLevel, 20, "15 seconds"},
        {UpgradeKind::speed, status.speedLevel, 4, "15"},
        {UpgradeKind::dmgResist, status.damageResistanceLevel, 1, "4"},
        {UpgradeKind::attack, status.attackLevel, 99, "198"},
        {UpgradeKind::chance, status.infectionChanceLevel, 10, "32%"},
        {UpgradeKind::virus, status.virusDirectionLevel, 4, "4 directions"},
    };
    for (const auto& [kind, level, at, effect] : cases) {
        // Written through the reference into the status, before the Upgrade is built from it. A
        // life span at level 0 names the effect of level 1, 0.75 seconds, while level 20 is the
        // cap and names its own, 20 * 0.75 = 15.
        level = at;
        const Upgrade upgrade(status, kind);
        EXPECT_EQ(upgrade.gradedDescription(), upgrade.description() + " by " + effect);
    }
}

TEST_F(Descriptions, SquadCellsSumAndAverageTheMembersLastRows) {
    addMember("Leader",
              {{"health", "10.9"},
               {"damage", "4"},
               {"armor", "3"},
               {"moveSpeed", "40"},
               {"attackRange", "10"},
               {"specialName", "Area"}},
              true);
    addMember("Sidekick",
              {{"health", "20"}, {"damage", "5"}, {"armor", "0"}, {"moveSpeed", "51"}, {"attackRange", "15"}});
    status.bonusUnitHealth = 1.2;
    status.bonusDamage = 2;
    status.bonusSpeed = 3;
    status.bonusDefense = 0.1;
    // The squad is described at level 3 though each member has a single row, so the last row is
    // used. Attack is a sum, 4 + 5 plus the bonus of 2 for each member, which makes 13; range is
    // an average, 25 / 2 = 12.5, shown as 12.
    EXPECT_THAT(figures(getSquadDesc(squad, 3)),
                ElementsAre("heart 34", "attack 13", "range 12", "armor 4", "speed 48"));

    squad.isHero = 1;
    const StatCell hero{"hero", "Hero", "Deal damage to area"};
    // The five figures fill cells 0 to 4. The full layout leaves cell 5 blank and puts the hero at
    // 6, while the compact one has no gap.
    EXPECT_EQ(getSquadDesc(squad, 1).at(5), StatCell{});
    EXPECT_EQ(getSquadDesc(squad, 1).at(6), hero);
    EXPECT_EQ(getSquadDesc(squad, 1, CellLayout::compact).at(5), hero);
}

TEST_F(Descriptions, SupportCellsListEachEffectAtItsLevel) {
    WK_SpellXML spell;
    spell.levelMultiplier = 0.5;
    spell.damageUnit = 30;
    spell.stunTime = 50;
    spell.speedTime = spell.attackSpeedTime = spell.armorPlusTime = 1;
    spell.speedMultiplier = 0.5;
    spell.attackSpeedMultiplier = 1.5;
    spell.armorPlus = -2;
    spell.invincibleTime = 3000;
    spell.resurrect = 1;
    EXPECT_THAT(figures(getSpellDesc(spell, 1)), ElementsAre("attack 30", "stun 0.05", "speed -0.5", "hourglass x0.5",
                                                             "armor -2", "berserk 3", "resurrect 33.34%"));
    // Level 3 scales by 1 + 2 * 0.5 = 2: the damage of 30 becomes 60 and the stun of 50 ms becomes
    // 0.1 seconds. Multipliers are scaled before 1 is taken off, so an attack speed of 1.5 gives 3
    // - 1 = 2.
    EXPECT_THAT(figures(getSpellDesc(spell, 3)), ElementsAre("attack 60", "stun 0.1", "speed x0", "hourglass x2",
                                                             "armor -4", "berserk 6", "resurrect 100%"));

    addMember("First", {{"food", "2"}});
    addMember("Second", {{"food", "3"}});
    world().allSquads.add("Pair", std::make_shared<WK_SquadXML>(squad));
    WK_SpellXML summoning;
    summoning.summon = "Pair";
    EXPECT_THAT(figures(getSpellDesc(summoning, 1)), ElementsAre("soul summon", "food 5"));
    EXPECT_TRUE(getSpellDesc(summoning, 1, CellLayout::compact).empty());
}

/// Rounding to hundredths can leave a tail such as 0.5700000000000001, which no cell has room for.
TEST_F(Descriptions, EveryShippedSupportFitsItsCells) {
    for (const auto& spell : world().allSpells) {
        EXPECT_LE(getSpellDesc(*spell, 1, CellLayout::compact).size(), 6U) << spell->name;
        // The limit is six characters, which a value such as 33.34% just fills.
        for (const StatCell& cell : getSpellDesc(*spell, 1))
            EXPECT_LE(cell.status.size(), 6U) << spell->name << ": " << cell.status;
    }
}

} // namespace
} // namespace game
