/*
 * Takes a unit from its pending damage to its removal. calculateDamage turns the damage into lost
 * health and marks a death; checkDied then passes on the squad, counts the kill or loss and moves
 * the body from the unit list to the dying list. destroy cuts the remaining links, and works on
 * living units as well as bodies. Squad handling comes before the counting, because a squad counts
 * as killed when its last member has gone.
 */
#include "game/units/WK_Character.h"

#include "game/core/WK_World.h"
#include "game/core/chance.h"
#include "game/data/WK_BulletXML.h"
#include "game/data/WK_CharXML.h"
#include "game/data/WK_SquadXML.h"
#include "game/effects/WK_Blood.h"
#include "game/effects/WK_ChatBalloonNative.h"
#include "game/effects/WK_CoinMagnet.h"
#include "game/level/TileMap.h"
#include "game/profile/WK_Status.h"
#include "game/profile/WK_StatusEnemy.h"
#include "game/units/WK_Squad.h"

namespace game {

namespace {

constexpr double bloodChance = 0.5;
/// Every death is worth up to this much extra gold, less one.
constexpr int goldBonusRange = 10;

bool diesFacingNorth(const std::string& name) {
    return name == "CharElfFemale" || name == "CharElfMale" || name == "CharGrinch";
}

} // namespace

void WK_Character::calculateDamage() {
    if (damageTaken.value != 0 && health > 0) {
        // sufferHit rewrites the pending amount, so it has to run before the subtraction. A
        // negative amount skips it and heals.
        if (damageTaken.value > 0)
            sufferHit();
        health -= damageTaken.value;
    }
    health = std::min(health, initialHealth);

    if (health > 0) {
        // Surviving a step forgets the spell, so countKill credits one that was noted after the
        // last step the unit survived.
        takeDamageBySpellName.clear();
        lastSpell = nullptr;
        return;
    }
    if (isSquadLeader && balloonChat)
        balloonChat->showDieText();
    killedBy = damageTaken.by;
    die = true;
    world().playBattleSound(SoundKind::die, charXML->sfxDie);
}

/// Armor counts once against all the hits of a frame.
void WK_Character::sufferHit() {
    // Hits of 5 and 7 arrive here as 12; armor 4 leaves 8, and armor 20 still lets 1 through.
    damageTaken.value = invincibleEffectTime > 0 ? 0 : std::max(damageTaken.value - armor, 1);
    if (lastBullet && lastBullet->xml && lastBullet->xml->stunTime > 0)
        effectStun(lastBullet->xml->stunTime);
    world().playBattleSound(SoundKind::hit, charXML->sfxHit);
    if (WK_World::bloodOn && randomReal() > bloodChance)
        WK_Blood::stamp(position);
    if (isSquadLeader && balloonChat)
        balloonChat->showGotHitText();
}

void WK_Character::checkLifeSpan(int elapsedTime) {
    if (charXML->lifeSpan <= 0 || health <= 0)
        return;
    lifeSpanCounter += elapsedTime;
    // lifeSpan is in seconds: 30 with a bonus of 5 ends at 35000. Zeroing health leaves the death
    // itself to calculateDamage or checkDied.
    if (lifeSpanCounter >= (charXML->lifeSpan + world().playerStatus->bonusLifeSpan) * 1000)
        health = 0;
}

void WK_Character::checkDied() {
    die = die || health <= 0;
    if (!die)
        return;
    if (name == "CharNewsReporter")
        world().playerStatus->reporterKilled = true;
    isSquadLeader = false;
    if (balloonChat)
        balloonChat->hide();

    const auto killer = lastAttacker.lock();
    // A destroyed killer may still be locked here, but its charXML is null by then.
    if (killer && killer->charXML && killer->charXML->charType == "thrower")
        thrownSelf();
    if (!tileNotEffecting)
        playDieAnimation();
    moving = false;
    if (squad)
        handOverSquad();

    // Added before the branches, as both can pay goldGained out.
    goldGained += randomIndex(goldBonusRange, 1000);
    if (killedBy == Side::player && ownedBy != Side::player)
        countKill();
    else
        countLoss();
    destroyBeforeDie();
}

void WK_Character::playDieAnimation() {
    if (diesFacingNorth(name))
        heading = Heading::north;
    animationController.playAnimation(Animation::die1, true, true);
}

void WK_Character::leaveSquad() {
    squad->removeChar(*this);
    if (squad->squadArray.empty())
        squad->destroy();
}

void WK_Character::handOverSquad() {
    // Leaving comes first: an emptied squad has destroyed itself and has a null squadLeader, so
    // the first branch runs with at least one survivor in squadArray.
    leaveSquad();
    if (squad->squadLeader.get() == this)
        squad->squadArray.front()->succeed(*this);
    else if (squad->isDestroyed() && squad->xml && squad->xml->isHero && ownedBy == Side::player)
        --world().playerStatus->heroList[squad->name];
}

/// Takes over the squad and the orders of its dead leader.
void WK_Character::succeed(const WK_Character& oldLeader) {
    squad->squadLeader = self();
    isSquadLeader = true;
    // Has to precede the copying of orders below, which it would wipe.
    clearTargets();
    if (bonusMovementSpeed <= 0)
        speed = initialSpeed;

    if (oldLeader.forceATarget) {
        if (oldLeader.nearestBuilding)
            nearestBuilding = oldLeader.nearestBuilding;
        else
            nearestTarget = oldLeader.nearestTarget;
        forceATarget = target() != nullptr;
    }
    if (oldLeader.targetedPosition) {
        sampeWayPoint = oldLeader.sampeWayPoint;
        wayPoint = oldLeader.wayPoint;
        targetedPosition = oldLeader.targetedPosition;
        // Queued under the squad, so servePathRequests gives it to this unit, the leader now.
        squad->moveTo(*targetedPosition);
    } else if (world().map->getCost(currentTile) > 1) {
        clearTargets();
        goToNeighbourTile();
    }
}

void WK_Character::countKill() {
    WK_CoinMagnet::drop(position, goldGained);
    WK_Status& profile = *world().playerStatus;
    ++profile.counterKills;
    // The squad is destroyed by now if this was its last member. A nameless squad, such as one
    // made without a record, isn't counted.
    if (!squad || !squad->isDestroyed() || squad->name.empty())
        return;
    ++profile.killedSquads[squad->name];
    if (!takeDamageBySpellName.empty())
        ++profile.killedSquadsWithSpell[takeDamageBySpellName];
}

void WK_Character::countLoss() {
    if (charXML->explode)
        WK_Bullet::fireVirus(currentTile, position);
    ++world().playerStatus->counterUnitLost;
    if (killedBy == Side::enemy && ownedBy != Side::enemy && world().enemyStatus)
        world().enemyStatus->gold += goldGained;
}

void WK_Character::destroyBeforeDie() {
    // Held because leaving the unit list may drop the last reference before the dying list takes
    // the body.
    const auto body = self();
    removeFromList();
    hideHealthBar();
    removeIconEffects();
    world().dyingList(ownedBy).push_back(body);
    enterArea(world().dyingListArea(ownedBy));
}

void WK_Character::removeFromList() {
    leave(world().unitList(ownedBy));
    leaveArea(world().unitListArea(ownedBy), areaNum);
}

void WK_Character::removeFromDyingList() {
    const auto keepAlive = self();
    leave(world().dyingList(ownedBy));
    leaveArea(world().dyingListArea(ownedBy), areaNum);
}

void WK_Character::destroy() {
    if (isDestroyed())
        return;
    const auto keepAlive = self();
    WK_Entity::destroy();
    if (balloonChat)
        balloonChat->destroy();
    // The unit may be alive or a body, so both lists are tried.
    removeFromList();
    removeFromDyingList();
    removeIconEffects();
    strips_.clear();
    if (squad)
        leaveSquad();
    dropReferences();
}

void WK_Character::dropReferences() {
    // Cleared first, since clearTargets would let a marching leader keep its targetedPosition.
    isSquadLeader = false;
    clearTargets();
    moving = false;
    infection = 0;
    isHero = false;
    isHealer = false;
    squad = nullptr;
    state = nullptr;
    balloonChat = nullptr;
    attractiveTarget = nullptr;
    lastSpell = nullptr;
    charXML = nullptr;
}

} // namespace game
