/*
 * Carries out one hit of a support on the world. dealSpell strikes units first, then destroyable
 * buildings, and after that deals with the dead and with summoned squads. Damage and healing are
 * not taken from health here but gathered in each entity's damageTaken, and strengths and
 * durations pass through scaled, which applies the profile's level for the support. Targets come
 * from inArea, whose result is a separate list, so the steps may change the world's own lists
 * while they walk it.
 */
#include "game/play/supportEffects.h"

#include "game/core/WK_Math.h"
#include "game/core/WK_World.h"
#include "game/core/numbers.h"
#include "game/data/WK_CharXML.h"
#include "game/data/WK_SpellXML.h"
#include "game/data/WK_SquadXML.h"
#include "game/effects/WK_VFX.h"
#include "game/level/WK_Building.h"
#include "game/profile/WK_Status.h"
#include "game/units/WK_Character.h"
#include "game/units/WK_Squad.h"

namespace game {
namespace {

using Cast = std::shared_ptr<WK_SpellXML>;

constexpr int healEffectTime = 1000;
constexpr const char* healEffect = "fxSteroid";
constexpr const char* raiseEffect = "fxSmokePuffAnim";

// Any target other than "enemy" counts as the player's side.
Side targetSide(const WK_SpellXML& cast) {
    return cast.target == "enemy" ? Side::enemy : Side::player;
}

/// Neutrals suffer with the humans.
std::vector<Side> sidesHit(const WK_SpellXML& cast) {
    if (targetSide(cast) == Side::enemy)
        return {Side::enemy, Side::neutral};
    return {Side::player};
}

/// The entries of a list that stand in the cast's circle, or all of them, from the last to the first.
template <class Entity>
auto inArea(const std::vector<std::shared_ptr<Entity>>& list, const WK_SpellXML& cast, bool everywhere = false) {
    std::vector<std::shared_ptr<Entity>> found;
    // The record's size is a diameter, so a size of 100 reaches 50 from the centre. Unless
    // everywhere is set, the cast must already have its initialPos.
    std::copy_if(list.rbegin(), list.rend(), std::back_inserter(found), [&](const auto& entity) {
        return everywhere || WK_Math::distance(entity->position, *cast.initialPos) <= cast.size * 0.5;
    });
    return found;
}

double scaled(const WK_SpellXML& cast, double value) {
    return WK_World::getSpellValue(value, cast.levelMultiplier, levelOf(cast));
}

void damageAndHeal(WK_Entity& entity, const WK_SpellXML& cast, int damage, int healing) {
    WK_DamageTracker& pending = entity.damageTaken;
    // Damage adds to what is pending and credits the player with it. Healing below lowers the same
    // number and leaves the credit alone, so a cast that does both nets out; 30 pending and a
    // scaled healing of 50 leave -20.
    if (damage > 0)
        pending = {toInt(pending.value + scaled(cast, damage)), Side::player};
    if (healing > 0) {
        pending.value = toInt(pending.value - scaled(cast, healing));
        entity.layerSmoke->addChild(WK_VFX::start(healEffect, healEffectTime)->clip);
    }
}

void applyTimedEffects(WK_Character& unit, const WK_SpellXML& cast) {
    const auto duration = [&cast](int time) { return toInt(scaled(cast, time)); };
    // A time of 0 switches its effect off, whatever strength the record gives. Durations grow with
    // the level by the same rule as strengths.
    if (cast.stunTime > 0)
        unit.effectStun(duration(cast.stunTime));
    if (cast.speedTime > 0)
        unit.effectMovementSpeed(duration(cast.speedTime), scaled(cast, cast.speedMultiplier));
    if (cast.attackSpeedTime > 0)
        unit.effectAttackSpeed(duration(cast.attackSpeedTime), scaled(cast, cast.attackSpeedMultiplier));
    if (cast.invincibleTime > 0)
        unit.effectInvincible(duration(cast.invincibleTime));
    if (cast.armorPlusTime > 0)
        unit.effectArmorPlus(duration(cast.armorPlusTime), scaled(cast, cast.armorPlus));
}

void hitUnit(WK_Character& unit, const Cast& cast) {
    damageAndHeal(unit, *cast, cast->damageUnit, cast->healUnit);
    // Only a damaging cast writes its name, so a pure heal does not replace the name left by an
    // earlier hit.
    if (cast->damageUnit > 0)
        unit.takeDamageBySpellName = cast->name;
    applyTimedEffects(unit, *cast);
    if (cast->infectionChance > 0)
        unit.lastSpell = cast;
}

// Raises the fallen of the targeted side only; neutrals are left out even when enemies are the
// target. Each body returns to its own squad, and one without a squad gets a new squad to itself.
void resurrectBodies(const WK_SpellXML& cast) {
    const Side side = targetSide(cast);
    for (const auto& body : inArea(world().dyingList(side), cast)) {
        const auto squad = body->squad ? body->squad : std::make_shared<WK_Squad>(nullptr, std::nullopt, 0, side);
        // Level 2 of 4 passes 0.5. Without the cast to double, integer division would pass 0 below
        // the highest level.
        body->resurrect(static_cast<double>(levelOf(cast)) / cast.maxLevel);
        squad->enlist(body);
        body->deployAsSoldier(side);
        body->showEffect(healEffect);
    }
}

/// The army has a record, and so a name in the statistics, only if it is led by one of the player's own dead.
std::shared_ptr<WK_Squad> createArmy(const WK_CharXML& soldier, const WK_Character& firstBody) {
    std::shared_ptr<WK_SquadXML> record;
    if (firstBody.ownedBy == Side::player) {
        record = std::make_shared<WK_SquadXML>();
        record->iconClass = soldier.iconClass;
        record->name = "Raised Army";
        record->description = "Army that is raised from the dead";
    }
    return std::make_shared<WK_Squad>(record, firstBody.currentTile, world().playerRace);
}

// Replaces each body in the circle, from all three sides, by a new soldier of the player. All of
// them join one army, whose starting tile and record depend on the first body met; the player's
// dying list is searched first.
void raiseArmy(const WK_SpellXML& cast) {
    const auto record = WK_Character::findRecord(cast.raiseArmy);
    // An unknown soldier name ends the work before any body is used up.
    if (!record)
        return;
    std::shared_ptr<WK_Squad> army;
    for (const Side side : {Side::player, Side::enemy, Side::neutral}) {
        for (const auto& body : inArea(world().dyingList(side), cast)) {
            // Made only when a body turns up, so a cast over empty ground creates no squad.
            if (!army)
                army = createArmy(*record, *body);
            const auto unit =
                std::make_shared<WK_Character>(body->currentTile, side, body->position.x, body->position.y);
            unit->copyDataFromXML(record, levelOf(cast));
            unit->race = world().playerRace;
            army->enlist(unit);
            unit->init();
            // The unit was built with the side of its body, so it has to change hands before it is
            // deployed.
            unit->setOwnedBy(Side::player);
            unit->deployAsSoldier(Side::player);
            unit->showEffect(raiseEffect);
            body->destroy();
        }
    }
}

// A name without a squad record summons nothing.
void summonSquad(const WK_SpellXML& cast) {
    if (const auto record = world().allSquads.find(cast.summon))
        std::make_shared<WK_Squad>(record, world().screenToMap(*cast.initialPos), world().playerRace)
            ->createSquad(levelOf(cast));
}

} // namespace

int levelOf(const WK_SpellXML& spell) {
    // Only a missing entry gives 1; a stored 0 is returned as 0.
    return world().playerStatus->spellLevelList.get(spell.name, 1);
}

// Looks only inside the circle, even for a global cast, which dealSpell spreads wider.
UnitList targetsInArea(const WK_SpellXML& cast) {
    UnitList targets;
    for (const Side side : sidesHit(cast))
        std::ranges::move(inArea(world().unitList(side), cast), std::back_inserter(targets));
    return targets;
}

void dealSpell(const Cast& cast) {
    if (!cast->sfx.empty())
        world().playEffect(cast->sfx);
    // A global cast reaches the whole list of its main side, but neutrals must still stand in the
    // circle. Buildings, in the next loop, must too.
    for (const Side side : sidesHit(*cast))
        for (const auto& unit : inArea(world().unitList(side), *cast, cast->global != 0 && side != Side::neutral))
            hitUnit(*unit, cast);
    for (const Side side : sidesHit(*cast))
        for (const auto& building : inArea(world().buildingList(side), *cast))
            if (building->destroyable != 0)
                damageAndHeal(*building, *cast, cast->damageBuilding, cast->healBuilding);
    if (cast->resurrect == 1)
        resurrectBodies(*cast);
    if (!cast->raiseArmy.empty())
        raiseArmy(*cast);
    if (!cast->summon.empty())
        summonSquad(*cast);
}

} // namespace game
