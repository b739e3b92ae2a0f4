/*
 * Carries a unit from death to removal. Each frame `updateWhenDied` either plays the dying frames
 * or, once `thrownSelf` has run, moves the flying body. A body that stays put ends in
 * `destroyAfterDie`, where an infection may raise a new unit in its place; otherwise a corpse is
 * stamped on the ground. A thrown body skips that step and is simply destroyed when it leaves the
 * level picture or its time runs out.
 */
#include "game/units/WK_Character.h"

#include "game/core/WK_World.h"
#include "game/core/chance.h"
#include "game/data/WK_CharXML.h"
#include "game/data/WK_SpellXML.h"
#include "game/profile/WK_Status.h"
#include "game/units/WK_Squad.h"
#include "platform/display/Image.h"

namespace game {

namespace {

constexpr int dieDelay = 1000;
constexpr int dyingTimeOutDelay = 10000;
/// Nobody rises while the player has more units than this.
constexpr std::size_t maxUnitsForRising = 40;
constexpr const char* defaultZombie = "CharZombie01";

constexpr double thrownSpeed = 500;
constexpr double gravity = 320;
/// How far beyond the level picture a hurled body flies.
constexpr double flightMargin = 100;

} // namespace

/// The body flies towards the viewer as well, so its picture grows with the elevation.
void WK_Character::thrownSelf() {
    tileNotEffecting = true;
    const int turn = wholeNumberBelow(360);
    direction.rotate(wholeNumberBelow(100) < 50 ? turn : -turn);
    // Both parts come from one unit vector, so what goes towards the viewer is lost across the
    // map. With a unit `direction` and an elevation of {0.8, 0.6}, the body crosses the map at 400
    // of the 500 per second, and its scale grows by 3 per second.
    const WK_Vec2 elevation = WK_Vec2::vectorTransform(20 + wholeNumberBelow(30), {1, 0}).normalized();
    direction = {direction.x * elevation.x, direction.y * elevation.x};
    thrownScale = 5 * elevation.y;
    thrownRotation = randomReal() * 10;

    strips_.centreForFlight();
    world().layerBehindFrontMenu->addChild(layerRoot);
    isBeingThrown = true;
}

void WK_Character::updateWhenDied(int elapsedTime) {
    dyingTimeOutCounter += elapsedTime;
    // The time-out also catches a flight that has not left the picture yet.
    if (isDestroyed() || dyingTimeOutCounter >= dyingTimeOutDelay) {
        destroy();
        return;
    }
    if (isBeingThrown) {
        updateThrown(elapsedTime);
        drawToBitmap();
        if (isFarOffTheMap())
            destroy();
        return;
    }
    animationController.update(elapsedTime);
    drawToBitmap();
    dieCounter += elapsedTime;
    if (dieCounter >= dieDelay)
        destroyAfterDie();
}

void WK_Character::updateThrown(int elapsedTime) {
    const double seconds = elapsedTime / 1000.0;
    position.x += thrownSpeed * direction.x * seconds;
    position.y += thrownSpeed * direction.y * seconds;
    // The fall speed grows before it is applied: a 50 ms frame adds 16 to it, which moves the body
    // down by 0.8 in that frame.
    thrownGravity += gravity * seconds;
    position.y += thrownGravity * seconds;

    layerRoot->moveTo(position);
    layerRoot->setScale(layerRoot->scaleX + thrownScale * seconds);
    layerRoot->rotation += thrownRotation * seconds;
    // The exchange starts the panic animation once instead of restarting it each frame.
    if (std::exchange(animationState, WK_AnimationState::PANIC) != WK_AnimationState::PANIC)
        animationController.playAnimation(Animation::panic);
}

bool WK_Character::isFarOffTheMap() const {
    const display::Image& picture = *world().layerBitmapBackground;
    return position.x < -flightMargin || position.x > picture.width() + flightMargin || position.y < -flightMargin ||
           position.y > picture.height() + flightMargin;
}

void WK_Character::destroyAfterDie() {
    // Must precede `destroy`, because rising reads this unit's tile, position and record.
    const auto source = findInfection();
    if (!source || !rise(*source))
        strips_.stampCorpse(position);
    destroy();
}

/// An infecting attacker comes first, even when a surer virus shot did the killing.
std::optional<WK_Character::Infection> WK_Character::findInfection() const {
    if (const auto attacker = lastAttacker.lock(); attacker && attacker->infection > 0)
        return Infection{attacker->infection, attacker->ownedBy};
    const bool bySpell = lastSpell && lastSpell->infectionChance > 0;
    // A virus shot counts only if this kind already has something to turn into or an infecting
    // spell has hit it too.
    if (lastBullet && lastBullet->infectionChance > 0 && (bySpell || !charXML->infectedInto.empty()))
        return Infection{lastBullet->infectionChance, lastBullet->ownedBy};
    if (bySpell)
        return Infection{lastSpell->infectionChance, Side::player};
    return std::nullopt;
}

bool WK_Character::rise(Infection source) {
    // Written into the shared record: from now on projectiles infect this kind too.
    if (charXML->infectedInto.empty())
        charXML->infectedInto = defaultZombie;
    const auto record = findRecord(charXML->infectedInto);
    if (!record)
        return false;
    WK_Status& profile = *world().playerStatus;
    // Looks up the level, entering the kind at level 1 if it is new, even when the roll below then
    // fails.
    const int risenLevel = profile.unitLevelList.try_emplace(record->name, 1).first->second;
    if (randomReal() > source.chance || world().unitListPlayer.size() > maxUnitsForRising)
        return false;

    const Side side = source.side == Side::critter ? Side::neutral : source.side;
    const auto risen = std::make_shared<WK_Character>(currentTile, side, position.x, position.y);
    risen->copyDataFromXML(record, risenLevel);
    risen->race = world().playerRace;
    std::make_shared<WK_Squad>(nullptr, std::nullopt, world().playerRace)->enlist(risen);
    // `init` reads the record and the attack timing, so the data must be copied first.
    risen->init();
    risen->deployAsSoldier(side);
    if (side == Side::player)
        ++profile.counterInfected;
    return true;
}

} // namespace game
