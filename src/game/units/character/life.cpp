/*
 * Prepares a unit for play and runs its frame. `init` resets animation, picture and greeting and
 * expects the record and stats to be copied already; `deployAsSoldier` then supplies the AI state
 * and the place in the world's unit list. `update` first lets a spawn dance hold the unit, then
 * lets it attack or think, and only afterwards derives tile, area, heading and picture from the
 * new position.
 */
#include "game/units/WK_Character.h"

#include "game/ai/WK_EnemySoldierState.h"
#include "game/ai/WK_NeutralSoldierState.h"
#include "game/ai/WK_PlayerSoldierState.h"
#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_ObjectPooler.h"
#include "game/core/WK_World.h"
#include "game/data/WK_CharXML.h"
#include "game/effects/WK_ChatBalloonNative.h"
#include "game/play/Camera.h"
#include "platform/display/Node.h"
#include "platform/overlay/Clip.h"

namespace game {

namespace {

constexpr std::string_view dancingHero = "CharPellick";
constexpr std::string_view spawnDance = "pellickDance";

} // namespace

void WK_Character::init() {
    WK_Entity::init();
    iconEffects.attach(layerEffect, charXML->yOffset);
    if (!charXML->chat.empty())
        greet();
    // Has to come before `startSpawnDance`, since it replaces the controller and would wipe out a
    // dance already playing.
    initAnimationController();
    savedTile = {};
    direction = {0, 1};
    strips_.draw(*layerImage, *charXML, 1, Heading::south);
    if (charXML->animateOnSpawn == spawnDance)
        startSpawnDance();
}

void WK_Character::greet() {
    // `init` runs again on resurrection, so an older balloon may still be there.
    if (balloonChat)
        balloonChat->destroy();
    balloonChat = std::make_shared<WK_ChatBalloonNative>(*WK_NativeOverlay::layerChat, *charXML);

    const bool hero = charXML->isHero != 0;
    const int lineTime = balloonChat->showSummonText(hero);
    // The dancer brings music of its own.
    if (hero && ownedBy == Side::player && name != dancingHero && WK_World::currentInGame.is(StateKind::campaign))
        world().muteFor(lineTime);
}

void WK_Character::initAnimationController() {
    const bool rolls = charXML->charType == "roller" || charXML->charType == "Roller";
    // Reads the damage in force: a unit that deals none walks from frame 5, a fighter from frame
    // 9.
    const int walkStart = damage > 0 ? 9 : 5;
    // Rollers attack from frame 17 and use their special from 21; throwers use 17 for both; others
    // attack from 21 and use their special from 17.
    const int attackStart = rolls || charXML->attackType == "throw" ? 17 : 21;
    const int specialStart = rolls ? 21 : 17;

    animationController = {};
    animationController.registerAnimation(Animation::idle, 1, 5, 1000);
    animationController.registerAnimation(Animation::walk, walkStart, walkStart + 4, 500);
    animationController.registerAnimation(Animation::attack, attackStart, attackStart + 4, attackAnimationSpeed);
    animationController.registerAnimation(Animation::special, specialStart, specialStart + 4, attackAnimationSpeed);
    animationController.registerAnimation(Animation::panic, 13, 16, 500);
    animationController.registerAnimation(Animation::die1, 25, 28, 500);
    if (charXML->animateOnSpawn == spawnDance)
        animationController.registerAnimation(Animation::pellickDance, 29, 77, 4000);
}

void WK_Character::startSpawnDance() {
    onAnimationSpawn = true;
    if (name == dancingHero)
        heading = Heading::north;
    animationController.playAnimation(Animation::pellickDance, true, true);
    // Shared by the whole world: while this name is set, `heldBySpawnDance` stops units that do
    // not know the dance.
    world().someoneSpawningAnimation = charXML->animateOnSpawn;
}

void WK_Character::deployAsSoldier(Side side) {
    if (side == Side::player) {
        state = std::make_shared<WK_PlayerSoldierState>(*this);
    } else if (side == Side::enemy) {
        state = std::make_shared<WK_EnemySoldierState>(*this);
    } else {
        state = std::make_shared<WK_NeutralSoldierState>(*this);
        // Sides other than player and enemy, critters included, join the neutral list.
        side = Side::neutral;
    }
    world().unitList(side).push_back(self());
}

void WK_Character::update(int elapsedTime) {
    if (isDestroyed() || heldBySpawnDance(elapsedTime))
        return;
    updateReload(elapsedTime);
    animationController.update(elapsedTime);
    think(elapsedTime);
    // Heading and walking both need a direction, so a unit without one faces down.
    if (direction == WK_Vec2{})
        direction = {0, 1};
    updateEffect(elapsedTime);

    // Taken after `think`, which may have moved the unit, and before `checkArea`, so that the area
    // lists follow this frame's position.
    currentTile = world().screenToMap(WK_ObjectPooler::getPoint(position.x, position.y));
    checkArea();
    checkHeading();
    checkAttackDelay();
    layerRoot->moveTo(position);

    calculateDamage();
    drawHealthBar(charXML->yOffset, elapsedTime);
    // Only leaders chat, but a hero that comes back as a follower must still finish its greeting.
    if (balloonChat && (isSquadLeader || balloonChat->clip->visible))
        followWithBalloon(elapsedTime);
    drawToBitmap();
    checkLifeSpan(elapsedTime);
    checkDied();
}

/// While somebody dances, only the dancers move, and only those who know the same dance go on as usual.
bool WK_Character::heldBySpawnDance(int elapsedTime) {
    std::string& dance = world().someoneSpawningAnimation;
    if (dance.empty())
        return false;
    if (charXML->animateOnSpawn != dance)
        return true;
    if (!onAnimationSpawn)
        return false;

    animationController.update(elapsedTime);
    drawToBitmap();
    // The first dancer to finish releases everybody, because an empty name lets every unit
    // through. This dancer still sits out the current frame.
    if (animationController.isOnLastFrame()) {
        onAnimationSpawn = false;
        dance.clear();
    }
    return true;
}

void WK_Character::think(int elapsedTime) {
    // A stunned unit neither thinks nor goes on with an attack it has begun.
    if (stunEffectTime > 0)
        return;
    // An unfinished attack goes first; the state gets no turn until `attackDone` is set again.
    if (!attackDone)
        attack();
    // The copy keeps alive a state that replaces itself.
    else if (const auto thinking = state)
        thinking->update(elapsedTime);
}

void WK_Character::checkArea() {
    // Saved because the base class call overwrites `areaNum`, and the old number is needed to
    // leave the old list.
    const int previousArea = areaNum;
    WK_Entity::checkArea();
    if (areaNum == previousArea)
        return;
    leaveArea(world().unitListArea(ownedBy), previousArea);
    enterArea(world().unitListArea(ownedBy));
}

void WK_Character::leaveArea(std::vector<List>& areas, int area) const {
    // An area number outside the list means the unit stands in no area list, so there is nothing
    // to remove.
    if (area >= 0 && area < std::ssize(areas))
        leave(areas[area]);
}

void WK_Character::enterArea(std::vector<List>& areas) {
    if (areaNum >= 0 && areaNum < std::ssize(areas))
        areas[areaNum].push_back(self());
}

void WK_Character::leave(List& list) const {
    std::erase_if(list, [this](const auto& unit) { return unit.get() == this; });
}

/// The balloon lives on the overlay, so it has to follow the camera by itself.
void WK_Character::followWithBalloon(int elapsedTime) {
    balloonChat->update(elapsedTime);
    overlay::Clip& clip = *balloonChat->clip;
    if (!clip.visible)
        return;
    // Scaled before `bounds` is read, so that the overhang is measured at the size shown.
    clip.setScale(WK_World::levelScale);
    const Point speaker = Camera::toScreen({position.x, position.y + charXML->chatOffset});
    clip.moveTo(speaker);
    // A speaker at the side of the screen still has its words read: the bubble slides in whole, and its tail then
    // points a little beside the speaker. One who stands off the screen keeps its bubble beside it.
    if (speaker.x < 0 || speaker.x > WK_World::stageScreenWidth)
        return;
    const Rect bubble = clip.bounds();
    // Example: a bubble at x -12 moves right by 12. On a stage 800 wide, one at 760 with width 100
    // sticks out by 60 and moves left by 60.
    if (bubble.x < 0)
        clip.x -= bubble.x;
    else if (const double overhang = bubble.x + bubble.width - WK_World::stageScreenWidth; overhang > 0)
        clip.x -= overhang;
}

void WK_Character::drawToBitmap() {
    strips_.draw(*layerImage, *charXML, animationController.getCurrentFrame(), heading);
}

} // namespace game
