/*
 * Runs a hero's special ability. `checkSpecialDelay` makes it ready again after its delay,
 * `animateSpecial` plays the strike, and `dealSpecial` picks the effect by `specialName`. Some
 * effects act on the units in range, some fire bullets, and others bring a unit into the hero's
 * squad through `recruit`. A special without a valid body is cancelled and keeps its readiness.
 */
#include "game/units/WK_Character.h"

#include "game/core/WK_World.h"
#include "game/core/counters.h"
#include "game/core/lists.h"
#include "game/data/WK_CharXML.h"
#include "game/effects/WK_ChatBalloonNative.h"
#include "game/level/TileMap.h"
#include "game/profile/WK_Status.h"
#include "game/units/WK_Squad.h"
#include "platform/display/Node.h"

namespace game {

namespace {

constexpr int specialHitFrame = 20;
/// Degrees between the projectiles of a fan.
constexpr int fanStep = 20;

Side opponentOf(Side side) {
    // Neutral units and critters count the player as their opponent too.
    return side == Side::player ? Side::enemy : Side::player;
}

} // namespace

void WK_Character::checkSpecialDelay() {
    // The delay runs only while the special is spent.
    if (!isHero || ableToUseSpecial)
        return;
    if (!hasWaited(specialDelayCounter, specialDelay, world().elapsedTime))
        return;
    ableToUseSpecial = true;
    // Ends a running attack, so that the AI aims the special in the next frame.
    clearTargets();
}

void WK_Character::animateSpecial() {
    if (!playStrike(Animation::special, specialHitFrame, &WK_Character::dealSpecial))
        return;
    // Only a special that was carried out has to recharge. The cancel flag is cleared either way,
    // so it cannot spare the next one.
    if (!specialCancel) {
        ableToUseSpecial = false;
        safeToUseSpecial = false;
    }
    specialCancel = false;
}

void WK_Character::dealSpecial() {
    if (isSquadLeader && balloonChat)
        balloonChat->showSpecialText();
    world().playBattleSound(SoundKind::special, charXML->sfxSpecial);

    // A name outside this list has no effect beyond the text and the sound.
    if (specialName == "Area")
        dealAreaDamage();
    else if (specialName == "Trap")
        layTrap();
    else if (specialName == "Range")
        fireFan();
    else if (specialName == "Chain")
        fireChain();
    else if (specialName == "Heal")
        healAround();
    else if (specialName == "Buff")
        buffAround(ownedBy);
    else if (specialName == "Weaken")
        buffAround(opponentOf(ownedBy));
    else if (specialName == "Resurrect")
        resurrectTarget();
    else if (specialName == "RaiseUndead")
        raiseTarget();
    else if (specialName == "Summon")
        summon();
}

WK_Character::List WK_Character::unitsInSpecialArea(Side side) const {
    List reached;
    // Returns a separate list, so callers do not walk the world's own list while they change
    // units. A unit exactly at the range counts as reached.
    for (const auto& unit : world().unitList(side))
        if (WK_Vec2::between(position, unit->position).Length() <= specialArea)
            reached.push_back(unit);
    return reached;
}

void WK_Character::creditSquad(int amount) const {
    if (ownedBy == Side::player && squad && squad->xml)
        world().playerStatus->unitDamageList[squad->name] += amount;
}

void WK_Character::dealAreaDamage() {
    for (const Side side : {Side::enemy, Side::player, Side::neutral}) {
        if (side == ownedBy)
            continue;
        for (const auto& unit : unitsInSpecialArea(side)) {
            unit->addDamage(specialDamage, ownedBy);
            // `findInfection` looks at the last attacker first, so a hero with an infection chance
            // can turn those it kills this way.
            unit->lastAttacker = self();
            creditSquad(specialDamage);
        }
    }
}

void WK_Character::layTrap() {
    WK_Bullet::Shot shot = aim(specialBullet, nullptr, damage, specialInfection);
    // A trap has no target to give it a direction, so it gets a fixed one.
    shot.direction = {1, 0};
    WK_Bullet::fire(shot);
}

void WK_Character::fireFan() {
    for (int i = 0; i < specialTotal; ++i) {
        // Spreads the shots to alternate sides: for i from 0 to 4 the angles are 0, -20, 20, -40
        // and 40. Only the middle shot carries the target.
        const int angle = i % 2 == 0 ? fanStep * i / 2 : -fanStep * (i + 1) / 2;
        WK_Bullet::Shot shot = aim(specialBullet, i == 0 ? nearestTarget : nullptr, specialDamage, specialInfection);
        shot.direction.rotate(angle);
        WK_Bullet::fire(shot);
    }
}

void WK_Character::fireChain() {
    if (const auto chain = WK_Bullet::fire(aim(specialBullet, nearestTarget, damage, 0)))
        chain->chainMax = specialTotal;
}

void WK_Character::healAround() {
    for (const auto& unit : unitsInSpecialArea(ownedBy)) {
        // Healing does not bring back the dead; that is left to `resurrectTarget`.
        if (unit->health <= 0)
            continue;
        // Capped at full health: 90 plus 30 of 100 gives 100, though the squad is still credited
        // with 30.
        unit->health = std::min(unit->health + specialDamage, unit->initialHealth);
        unit->showEffect("fxSteroid");
        creditSquad(specialDamage);
    }
}

/// Factors below 1 make the same effects a curse.
void WK_Character::buffAround(Side side) {
    if (specialBuffTime <= 0)
        return;
    for (const auto& unit : unitsInSpecialArea(side)) {
        // Zero is what an absent entry reads as, so each buff is applied only when its value is
        // positive.
        if (specialDamageBuff > 0)
            unit->effectDamagePlus(specialBuffTime, specialDamageBuff);
        if (specialSpeedBuff > 0)
            unit->effectMovementSpeed(specialBuffTime, specialSpeedBuff);
        if (specialAttackSpeedBuff > 0)
            unit->effectAttackSpeed(specialBuffTime, specialAttackSpeedBuff);
        if (specialArmorBuff > 0)
            unit->effectArmorPlus(specialBuffTime, specialArmorBuff);
    }
}

void WK_Character::resurrectTarget() {
    const auto body = nearestTarget;
    // The body may have left the dying list since it was targeted, and only the hero's own side
    // can be resurrected.
    if (!contains(world().dyingList(ownedBy), body)) {
        cancelSpecial();
        return;
    }
    body->resurrect(specialMultiplier);
    // `resurrect` drops the old AI state, so the body needs recruiting to get a new one and return
    // to the unit list.
    recruit(body);
}

void WK_Character::raiseTarget() {
    const auto body = nearestTarget;
    // Unlike a resurrection, this accepts a body of either side, looked up in the list of its
    // owner.
    if (!contains(world().dyingList(body->ownedBy), body)) {
        cancelSpecial();
        return;
    }
    const auto raised = conjure(body->currentTile, body->level);
    if (!raised)
        return;
    // `conjure` places the unit at the corner of the tile; this moves it to where the body lies,
    // picture included.
    raised->position = body->position;
    raised->layerRoot->moveTo(body->position);
    body->destroy();
    clearTargets();
    recruit(raised);
}

void WK_Character::summon() {
    constexpr std::array<IntPoint, 4> steps{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
    // Takes the first walkable neighbour in the order south, north, east, west, or the summoner's
    // own tile if none is.
    const auto free =
        std::ranges::find_if(steps, [this](IntPoint step) { return world().map->isWalkable(currentTile + step); });
    const auto summoned = conjure(free == steps.end() ? currentTile : currentTile + *free, level);
    clearTargets();
    if (summoned)
        recruit(summoned);
}

/// A special that is called off stays ready.
void WK_Character::cancelSpecial() {
    specialCancel = true;
    clearTargets();
}

std::shared_ptr<WK_Character> WK_Character::conjure(IntPoint tile, int atLevel) const {
    const auto record = findRecord(specialChar);
    if (!record)
        return nullptr;
    auto unit = std::make_shared<WK_Character>(tile, ownedBy);
    unit->copyDataFromXML(record, atLevel);
    unit->race = race;
    unit->init();
    // Scales only the current health, so the unit can later be healed to its full value: 200 at
    // 0.5 starts with 100.
    unit->health = unit->initialHealth * specialMultiplier;
    return unit;
}

void WK_Character::recruit(const std::shared_ptr<WK_Character>& unit) {
    squad->enlist(unit);
    unit->deployAsSoldier(ownedBy);
}

} // namespace game
