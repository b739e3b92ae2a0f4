/*
 * Reads one upgrade's level, cap, texts and price from the profile and adds levels to it. A single
 * table of member pointers leads from an UpgradeKind to its fields, so the methods keep no copy
 * and see the profile as it is at each call. A step's price is the difference between the running
 * totals of two levels. Whoever sells an upgrade must take the price before calling raise, because
 * the price is worked out from the level that raise changes.
 */
#include "game/laboratory/Upgrade.h"

#include "game/core/numbers.h"
#include "game/profile/WK_Status.h"

namespace game {
namespace {

/// Where the profile keeps an upgrade.
struct Terms {
    int UpgradeLevels::*level;
    int cap;
    int UpgradeTerms::*price;
    std::string UpgradeTerms::*name;
    std::string UpgradeTerms::*description;
};

const Terms& termsOf(UpgradeKind kind) {
    using S = WK_Status;
    // The rows stand in the order of UpgradeKind, whose value is the index. A forgotten row would
    // still compile and leave null member pointers at the end of the table.
    static constexpr std::array<Terms, gradedUpgrades.size() + oneOffUpgrades.size()> terms{{
        {&S::lifeSpanLevel, S::lifeSpanMax, &S::lifeSpanPrice, &S::lifeSpanName, &S::lifeSpanDescription},
        {&S::speedLevel, S::speedMax, &S::speedPrice, &S::speedName, &S::speedDescription},
        {&S::damageResistanceLevel, S::damageResistanceMax, &S::damageResistancePrice, &S::damageResistanceName,
         &S::damageResistanceDescription},
        {&S::attackLevel, S::attackMax, &S::attackPrice, &S::attackName, &S::attackDescription},
        {&S::infectionChanceLevel, S::infectionChanceMax, &S::infectionChancePrice, &S::infectionChanceName,
         &S::infectionChanceDescription},
        {&S::virusDirectionLevel, S::virusDirectionMax, &S::virusDirectionPrice, &S::virusDirectionName,
         &S::virusDirectionDescription},
        {&S::penetratePeople, 1, &S::penetratePeoplePrice, &S::penetratePeopleName, &S::penetratePeopleDescription},
        {&S::penetrateWall, 1, &S::penetrateWallPrice, &S::penetrateWallName, &S::penetrateWallDescription},
        {&S::coinMagnetLevel, S::coinMagnetMax, &S::coinMagnetPrice, &S::coinMagnetName, &S::coinMagnetDescription},
        {&S::extraVirus, S::extraVirusMax, &S::extraVirusPrice, &S::extraVirusName, &S::extraVirusDescription},
    }};
    return terms[static_cast<std::size_t>(kind)];
}

/// All the gold spent on the way from level 0.
int totalPrice(int level, int initialPrice) {
    int surcharge = 0;
    // With an initial price of 100, levels 1, 2 and 3 total 100, 450 and 1150: level 3 has 900
    // from the square and a surcharge of 0 + 50 + 200. Dividing by 2.0 keeps the half when i is
    // odd.
    for (int i = 0; i < level; ++i)
        surcharge = toInt(surcharge + i / 2.0 * i * initialPrice);
    return toInt(static_cast<double>(level) * level * initialPrice + surcharge);
}

/// The gold that leads from `levelAchieved` to `level`.
int formulaPassivePrice(int level, int levelAchieved, int initialPrice) {
    return totalPrice(level, initialPrice) - totalPrice(levelAchieved, initialPrice);
}

// The level is an argument, so that the text can tell of a level not bought yet. Only graded kinds
// belong here, since the default words whatever is left as directions.
std::string effectAt(const WK_Status& status, UpgradeKind kind, int level) {
    switch (kind) {
    case UpgradeKind::lifeSpan:
        return toText(level * status.lifeSpanBonusValue) + " seconds";
    case UpgradeKind::speed:
        return toText(level * status.speedBonusValue);
    case UpgradeKind::dmgResist:
        return toText(level * status.damageResistanceBonusValue);
    case UpgradeKind::attack:
        return toText(level * status.attackBonusValue);
    case UpgradeKind::chance:
        // The bonus is a fraction: 0.05 a level reads as 10% at level 2.
        return toText(toInt(level * status.infectionChanceBonusValue * 100)) + "%";
    default:
        return toText(level) + " directions";
    }
}

} // namespace

int Upgrade::level() const {
    return status_.*termsOf(kind_).level;
}

int Upgrade::cap() const {
    return termsOf(kind_).cap;
}

const std::string& Upgrade::name() const {
    return status_.*termsOf(kind_).name;
}

const std::string& Upgrade::description() const {
    return status_.*termsOf(kind_).description;
}

std::string Upgrade::gradedDescription() const {
    return description() + " by " + effectAt(status_, kind_, capped() ? level() : level() + 1);
}

std::string Upgrade::cappedText() const {
    if (graded())
        return "MAX";
    return cap() == 1 ? "BOUGHT" : "MAXED";
}

// The cap plays no part: at the cap this is the price of a level that cannot be bought, so a buyer
// has to ask capped() too.
int Upgrade::listPrice() const {
    return formulaPassivePrice(level() + 1, level(), status_.*termsOf(kind_).price);
}

int Upgrade::goldPrice() const {
    const bool gift = level() == 0 && (kind_ == UpgradeKind::lifeSpan || kind_ == UpgradeKind::speed);
    return gift ? 0 : listPrice();
}

// Checks neither the cap nor the gold. The bonuses are worked out after the increment, so that
// they include the new level.
void Upgrade::raise() const {
    ++(status_.*termsOf(kind_).level);
    status_.resetBonus();
    status_.calculateBonus();
}

} // namespace game
