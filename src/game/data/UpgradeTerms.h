/*
 * Holds the texts, prices and effects of the upgrades in parallel groups, each in the same order
 * of upgrades. `WK_PlayerPropertyXML` extends it, and `WK_Parser::copyProperties` assigns this
 * base as a whole to the profile, so a member added here is copied without further code.
 */
#pragma once

#include "game/data/Field.h"

namespace game {

/// The names, base prices and effects per level of the ten global upgrades, which the profile copies from the table.
struct UpgradeTerms {
    std::string lifeSpanName;
    std::string speedName;
    std::string damageResistanceName;
    std::string attackName;
    std::string infectionChanceName;
    std::string coinMagnetName;
    std::string virusDirectionName;
    std::string penetrateWallName;
    std::string penetratePeopleName;
    std::string extraVirusName;

    std::string lifeSpanDescription;
    std::string speedDescription;
    std::string damageResistanceDescription;
    std::string attackDescription;
    std::string infectionChanceDescription;
    std::string coinMagnetDescription;
    std::string virusDirectionDescription;
    std::string penetrateWallDescription;
    std::string penetratePeopleDescription;
    std::string extraVirusDescription;

    int lifeSpanPrice = 0;
    int speedPrice = 0;
    int damageResistancePrice = 0;
    int attackPrice = 0;
    int infectionChancePrice = 0;
    int coinMagnetPrice = 0;
    int virusDirectionPrice = 0;
    int penetrateWallPrice = 0;
    int penetratePeoplePrice = 0;
    int extraVirusPrice = 0;

    // The two real effects start as NaN, so a value that the table leaves out stays distinct from
    // 0; for the integers the two look alike.
    double lifeSpanBonusValue = unsetNumber;
    int speedBonusValue = 0;
    int damageResistanceBonusValue = 0;
    int attackBonusValue = 0;
    double infectionChanceBonusValue = unsetNumber;
    int coinMagnetBonusValue = 0;
    // The coin magnet has two effect values, while the last three upgrades have a name, a text and
    // a price only.
    int coinMagnetBonusStrength = 0;
    int virusDirectionBonusValue = 0;

    Fields fields();
};

} // namespace game
