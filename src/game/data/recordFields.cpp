// The fields that each kind of record takes from its table.

#include "game/data/Unlockable.h"
#include "game/data/UpgradeTerms.h"
#include "game/data/WK_AchievementXML.h"
#include "game/data/WK_BuildingXML.h"
#include "game/data/WK_BulletXML.h"
#include "game/data/WK_CharXML.h"
#include "game/data/WK_ChatXML.h"
#include "game/data/WK_PassiveXML.h"
#include "game/data/WK_PlayerPropertyXML.h"
#include "game/data/WK_RegionMapXML.h"
#include "game/data/WK_SpellXML.h"
#include "game/data/WK_SquadXML.h"
#include "game/data/WK_WorldMapXML.h"

namespace game {

// Joins the fields of a base record with those of the type built on it. `first` is taken by value,
// so appending never changes a list that the caller still holds. The order counts if a name stands
// in both lists: `parseField` takes the first match, so only the base's field would be filled.
Fields operator+(Fields first, const Fields& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Pairs each tag with the place in this record that the parser writes to, so the list may be used
// only while the record lives. A member that is not listed cannot be set from a table, because
// `parseField` skips an element without a matching field. Squads, supports and passives put this
// list in front of their own.
Fields Unlockable::fields() {
    return {FIELD(name),
            FIELD(description),
            FIELD(iconClass),
            FIELD(requirement),
            FIELD(requirementRegion),
            FIELD(locked),
            FIELD(newItem),
            FIELD(requirementRegionAchieved)};
}

// Names its own `name`, `description` and `iconClass` instead of taking the list of `Unlockable`,
// so an element such as `locked` or `requirement` in this table is skipped. `chat` must match the
// name of a chat record, or the unit's balloon has no lines; `chatOffset` becomes the y of that
// balloon.
Fields WK_CharXML::fields() {
    return {FIELD(name),
            FIELD(description),
            FIELD(race),
            FIELD(size),
            FIELD(iconClass),
            FIELD(imageNClass),
            FIELD(imageSClass),
            FIELD(imageWClass),
            FIELD(bitmapDataWidth),
            FIELD(bitmapDataHeight),
            FIELD(yOffset),
            FIELD(xOffset),
            FIELD(xOffsetN),
            FIELD(xOffsetS),
            FIELD(xOffsetW),
            FIELD(scale),
            FIELD(bulletName),
            FIELD(sfxAttack),
            FIELD(sfxHit),
            FIELD(sfxDie),
            FIELD(sfxSpecial),
            FIELD(isHero),
            FIELD(isHealer),
            FIELD(specialFX),
            FIELD(chat),
            FIELD(chatOffset),
            FIELD(forceChat),
            FIELD(lifeSpan),
            FIELD(cannotInstantDeath),
            FIELD(infectedInto),
            FIELD(explode),
            FIELD(attackType),
            FIELD(animateOnSpawn),
            FIELD(charType),
            FIELD(levels)};
}

// The base call must stay qualified: a plain `fields()` would call this method again without end.
// `chars` and `levels` fill only from elements of the type "Array", since a list goes into no
// other kind of field and a text does not go into a list. `summoned` is left out because it
// changes during play.
Fields WK_SquadXML::fields() {
    return Unlockable::fields() +
           Fields{FIELD(specialDescription), FIELD(race),  FIELD(expInitial),   FIELD(expMultiplier),
                  FIELD(maxLevel),           FIELD(price), FIELD(upgradePrice), FIELD(isHero),
                  FIELD(difficulty),         FIELD(chars), FIELD(levels)};
}

// The cast counters, `coolDown` and `usingClip` are not listed, so a table cannot preset them. The
// constructor has already set `locked` to 1 when the table is read, so a `locked` element
// overrides it. A `maxLevel` element fills this record only: `clone` puts the copy back to
// `defaultMaxLevel`, which is 3.
Fields WK_SpellXML::fields() {
    // Four multipliers start at `unsetNumber`, so a table that omits them leaves them distinct
    // from a multiplier of 1. `delayMultiplier` differs: it starts at 1.
    return Unlockable::fields() + Fields{FIELD(race),
                                         FIELD(spellType),
                                         FIELD(target),
                                         FIELD(global),
                                         FIELD(size),
                                         FIELD(times),
                                         FIELD(trapDuration),
                                         FIELD(totalSmallTrap),
                                         FIELD(collisionArea),
                                         FIELD(color),
                                         FIELD(glowColor),
                                         FIELD(clip),
                                         FIELD(globalEffect),
                                         FIELD(stain),
                                         FIELD(sfx),
                                         FIELD(randomPos),
                                         FIELD(animationTime),
                                         FIELD(hitFrame),
                                         FIELD(loopFrameStart),
                                         FIELD(loopFrameEnd),
                                         FIELD(damageBuilding),
                                         FIELD(damageUnit),
                                         FIELD(stunTime),
                                         FIELD(attackSpeedMultiplier),
                                         FIELD(attackSpeedTime),
                                         FIELD(speedMultiplier),
                                         FIELD(speedTime),
                                         FIELD(damageMultiplier),
                                         FIELD(damageTime),
                                         FIELD(armorPlus),
                                         FIELD(armorPlusTime),
                                         FIELD(healUnit),
                                         FIELD(healBuilding),
                                         FIELD(invincibleTime),
                                         FIELD(resurrect),
                                         FIELD(summon),
                                         FIELD(raiseArmy),
                                         FIELD(attract),
                                         FIELD(charEffect),
                                         FIELD(charEffectDuration),
                                         FIELD(infectionChance),
                                         FIELD(delay),
                                         FIELD(delayMultiplier),
                                         FIELD(levelMultiplier),
                                         FIELD(level),
                                         FIELD(maxLevel),
                                         FIELD(maxQuantity),
                                         FIELD(unlockPrice),
                                         FIELD(upgradePrice)};
}

// A row needs only the terms that differ from the record's defaults, because `parseField` runs
// just for the elements that are present. `unlockPrice` is listed here, as it is for supports,
// since the shared list of `Unlockable` does not hold it.
Fields WK_PassiveXML::fields() {
    return Unlockable::fields() + Fields{FIELD(food),
                                         FIELD(gold),
                                         FIELD(goldRegen),
                                         FIELD(speed),
                                         FIELD(attackSpeed),
                                         FIELD(damage),
                                         FIELD(spellDamage),
                                         FIELD(spellDelay),
                                         FIELD(spellCostReduced),
                                         FIELD(unitCostReduced),
                                         FIELD(defense),
                                         FIELD(castleHealth),
                                         FIELD(unitHealth),
                                         FIELD(exp),
                                         FIELD(towerDamage),
                                         FIELD(towerAttackSpeed),
                                         FIELD(unlockPrice)};
}

// `campaign` is left out on purpose of the reading order: `parseMap` sets it from its argument
// once the whole table is read, and an element of that name is skipped. The order of the children
// of `regions` is kept, and it is the unlock order, so moving a child in the table changes the
// campaign.
Fields WK_WorldMapXML::fields() {
    return {FIELD(name),   FIELD(mapClass), FIELD(regions),  FIELD(alwaysVisible),
            FIELD(locked), FIELD(newItem),  FIELD(destroyed)};
}

// `achievements` needs the type "Achievement". With "Array" the parser builds the other kind of
// list, `store` has no conversion between the two, and the field stays empty.
Fields WK_RegionMapXML::fields() {
    // An omitted `size` stays "medium", but an empty element of the type "String" overwrites it
    // with the empty text. For a flag such as `locked` the type decides: 0 as "int" clears it,
    // while "0" as "String" sets it, because any text that is not empty counts as true.
    return {FIELD(name),         FIELD(levelName), FIELD(description), FIELD(achievements), FIELD(unlockMap),
            FIELD(destroyPrice), FIELD(town),      FIELD(hidden),      FIELD(size),         FIELD(useTextureNumber),
            FIELD(locked),       FIELD(newItem),   FIELD(completed),   FIELD(destroyed),    FIELD(easyDone),
            FIELD(mediumDone),   FIELD(hardDone)};
}

// Tags are compared as whole names, so `destroyTotalTown` and `destroyTotalTown2` are separate
// goals and neither element fills the other. Renaming a member also renames the tag it answers to,
// and elements under the old tag would then be skipped without a message.
Fields WK_AchievementXML::fields() {
    return {FIELD(name),
            FIELD(description),
            FIELD(clip),
            FIELD(price),
            FIELD(priceCostume),
            FIELD(killUnit),
            FIELD(killTotalUnit),
            FIELD(destroyTown),
            FIELD(destroyTotalTown),
            FIELD(summonSquad),
            FIELD(summonTotalSquad),
            FIELD(useSpell),
            FIELD(useTotalSpell),
            FIELD(lostTotalUnit),
            FIELD(captureTotalBuilding),
            FIELD(collectTotalGold),
            FIELD(collectTotalShield),
            FIELD(playTotalMinutes),
            FIELD(infectedTotalUnit),
            FIELD(invadedTotalTown),
            FIELD(destroyTotalTown2),
            FIELD(getAchievements),
            FIELD(completeTown),
            FIELD(totalUpgrades),
            FIELD(completeTownName),
            FIELD(bestEndlessWave),
            FIELD(newItem),
            FIELD(achieved)};
}

// With the type "Class", `buildingClipClass` keeps its name only if a clip, a sound or a frame set
// has it. Otherwise the miss is traced and the field gets the empty text.
Fields WK_BuildingXML::fields() {
    return {FIELD(name), FIELD(description), FIELD(buildingClipClass), FIELD(tileWidth), FIELD(tileHeight)};
}

// Tags such as `size`, `stunTime` and `hitFrame` also stand in the list for supports. They do not
// clash, since one call of `readTable` fills the fields of one kind of record, and each record
// brings its own list.
Fields WK_BulletXML::fields() {
    return {FIELD(name),
            FIELD(bulletType),
            FIELD(clipClass),
            FIELD(bitmapDataWidth),
            FIELD(bitmapDataHeight),
            FIELD(yOffset),
            FIELD(initialDirection),
            FIELD(speed),
            FIELD(range),
            FIELD(duration),
            FIELD(delayBeforeGone),
            FIELD(size),
            FIELD(area),
            FIELD(penetration),
            FIELD(stunTime),
            FIELD(hitSound),
            FIELD(fxAnimation),
            FIELD(loop),
            FIELD(hitFrame),
            FIELD(loopFrameStart),
            FIELD(loopFrameEnd),
            FIELD(total),
            FIELD(chainRange),
            FIELD(color),
            FIELD(glowColor)};
}

// Each list holds entries whose line stands under the key "text"; the balloon passes over entries
// without it. A `summon` entry may also carry "sfx" and "chatTime": as three nested elements they
// land in one entry, because `parseEntry` stores every child under its own tag.
Fields WK_ChatXML::fields() {
    return {FIELD(name),   FIELD(normal),  FIELD(gotHit), FIELD(die),
            FIELD(attack), FIELD(special), FIELD(summon), FIELD(panic)};
}

// Each upgrade has a name, a description and a price, so a new one needs an entry in all three
// groups. The bonus group is uneven: `penetrateWall`, `penetratePeople` and `extraVirus` have no
// bonus value, while `coinMagnet` has both a value and a strength.
Fields UpgradeTerms::fields() {
    return {FIELD(lifeSpanName),
            FIELD(speedName),
            FIELD(damageResistanceName),
            FIELD(attackName),
            FIELD(infectionChanceName),
            FIELD(coinMagnetName),
            FIELD(virusDirectionName),
            FIELD(penetrateWallName),
            FIELD(penetratePeopleName),
            FIELD(extraVirusName),
            FIELD(lifeSpanDescription),
            FIELD(speedDescription),
            FIELD(damageResistanceDescription),
            FIELD(attackDescription),
            FIELD(infectionChanceDescription),
            FIELD(coinMagnetDescription),
            FIELD(virusDirectionDescription),
            FIELD(penetrateWallDescription),
            FIELD(penetratePeopleDescription),
            FIELD(extraVirusDescription),
            FIELD(lifeSpanPrice),
            FIELD(speedPrice),
            FIELD(damageResistancePrice),
            FIELD(attackPrice),
            FIELD(infectionChancePrice),
            FIELD(coinMagnetPrice),
            FIELD(virusDirectionPrice),
            FIELD(penetrateWallPrice),
            FIELD(penetratePeoplePrice),
            FIELD(extraVirusPrice),
            FIELD(lifeSpanBonusValue),
            FIELD(speedBonusValue),
            FIELD(damageResistanceBonusValue),
            FIELD(attackBonusValue),
            FIELD(infectionChanceBonusValue),
            FIELD(coinMagnetBonusValue),
            FIELD(coinMagnetBonusStrength),
            FIELD(virusDirectionBonusValue)};
}

// Builds on the upgrade terms and not on `Unlockable`, so one record carries the starting values
// and all upgrade texts, prices and bonuses. `name` has to be listed here, since the upgrade terms
// hold only prefixed names such as `speedName`.
Fields WK_PlayerPropertyXML::fields() {
    return UpgradeTerms::fields() + Fields{FIELD(name),          FIELD(goldInitial), FIELD(castleHealth),
                                           FIELD(lockedRaces),   FIELD(menuSounds),  FIELD(battleSounds),
                                           FIELD(ambientSounds), FIELD(difficulties)};
}

} // namespace game
