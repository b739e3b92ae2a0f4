/*
 * Puts projectiles into flight and takes them out again. fire builds a new one, while fireFromPool
 * re-arms a spent one of the same name and falls back on fire. Both go through launch, which takes
 * the record, then the shot, and enters the projectile in its side's list. An arc also has its
 * speed worked out from the distance to its aim. destroy takes the projectile off the list and
 * hands it to the pool for the next shot.
 */
#include "game/level/WK_Bullet.h"

#include "game/core/WK_Math.h"
#include "game/core/WK_ObjectPooler.h"
#include "game/core/WK_TextureDataArray.h"
#include "game/core/WK_World.h"
#include "game/core/chance.h"
#include "game/data/WK_Parser.h"
#include "game/profile/WK_Status.h"
#include "game/units/WK_Character.h"
#include "platform/display/Image.h"
#include "platform/runtime/runtime.h"

#include <algorithm>

namespace game {
namespace {

// Used when the shot names no offset; negative y is upwards.
constexpr Point newShotOffset{0, -15};
constexpr Point reusedShotOffset{0, -20};

constexpr std::string_view virusName = "InfectVirus";
constexpr int virusDuration = 10000;
/// The first four always fly; each level of the direction upgrade adds the next.
constexpr std::array<WK_Vec2, 8> virusDirections{
    {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {0.5, -0.5}, {-0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}};

/// An arc's speed is worked out for this angle; it then leaves up to `angleSpread` - 1 degrees off it.
constexpr double launchAngle = 30;
constexpr int angleSpread = 5;

} // namespace

std::shared_ptr<WK_Bullet> WK_Bullet::fire(const Shot& shot) {
    auto record = world().parser->bulletParser.things.find(shot.name);
    if (!record) {
        runtime::trace("No projectile record is named " + std::string(shot.name));
        return nullptr;
    }
    // The new one takes the place of a spent one, or kinds that are never re-armed would pile up in the pool.
    WK_ObjectPooler::get<WK_Bullet>(shot.name);
    auto bullet = std::make_shared<WK_Bullet>();
    bullet->launch(std::move(record), shot, shot.offset.value_or(newShotOffset));
    // launch() has just set the record's duration, so this must follow it.
    if (shot.name == virusName)
        bullet->flight_.duration = virusDuration;
    return bullet;
}

std::shared_ptr<WK_Bullet> WK_Bullet::fireFromPool(const Shot& shot) {
    auto bullet = WK_ObjectPooler::get<WK_Bullet>(shot.name);
    if (!bullet)
        return fire(shot);
    // A pooled one was once launched from a record of this name, so the lookup is taken to
    // succeed.
    bullet->launch(world().parser->bulletParser.things.find(shot.name), shot, shot.offset.value_or(reusedShotOffset));
    return bullet;
}

void WK_Bullet::fireVirus(IntPoint tile, Point position) {
    const WK_Status& status = *world().playerStatus;
    // Level 2 gives 6 directions; the clamp keeps the count within the table of 8.
    const int count = 4 + std::clamp(status.virusDirectionLevel, 0, 4);
    for (int i = 0; i < count; ++i) {
        const auto shot = fire({.name = virusName,
                                .tile = tile,
                                .position = position,
                                .direction = virusDirections[i],
                                .infectionChance = 1,
                                .offset = Point{}});
        if (!shot)
            return;
        // launch() clears instantDeath, so it is set only now.
        shot->instantDeath = true;
        shot->penetrateWall = status.penetrateWall != 0;
        shot->penetratePeople = status.penetratePeople != 0;
    }
}

void WK_Bullet::launch(std::shared_ptr<const WK_BulletXML> record, const Shot& shot, Point offset) {
    xml = std::move(record);
    name = xml->name;
    size = xml->size;
    area = xml->area;
    chainMax = xml->total;

    ownedBy = shot.side;
    from = shot.from;
    target = shot.target;
    direction = shot.direction;
    position = {shot.position.x + offset.x, shot.position.y + offset.y};
    damage = shot.damage;
    infectionChance = shot.infectionChance;
    instantDeath = false;

    // Wipes the age, counts and marks of an earlier flight. launchArc must come after, since it
    // writes to `flight_`, and it needs the position and target set above.
    flight_ = {.duration = xml->duration};
    if (xml->bulletType == "chain")
        flight_.kind = Kind::chain;
    else if (xml->bulletType == "curve")
        launchArc();

    currentTile = shot.tile;
    // A coordinate of exactly 0 after the offset means that no position was given: a shot at 0, 0
    // moved to 0, -15 is placed on its tile.
    if (position.x != 0 && position.y != 0)
        currentTile = tileUnder();
    else
        position = world().mapToScreen(currentTile);
    init();
    world().bulletList(ownedBy).push_back(sharedAs<WK_Bullet>());
}

void WK_Bullet::launchArc() {
    direction = WK_Vec2::between(position, aimOfArc());
    const double distance = direction.Normalize();
    // The range formula solved for speed. If gravity were 100, a distance of 86.6 would give the
    // square root of 100 * 86.6 / 0.866, which is 100.
    staticSpeed = toInt(std::sqrt(gravity * distance / std::sin(WK_Math::degreesToRadians(2 * launchAngle))));

    const double angle = launchAngle - eitherWay(randomIndex(angleSpread, 1000));
    const WK_Vec2 upward = WK_Vec2::vectorTransform(-angle, pictureDirection());
    // At 30 degrees a speed of 100, with a picture pointing right, splits into 86.6 along the line
    // and 50 upwards.
    const double speedInLine = std::abs(upward.x * staticSpeed);
    arc_ = {.distanceAbleToAchieve = distance,
            .speedInLine = speedInLine,
            .velocity = {direction.x * speedInLine, upward.y * staticSpeed}};

    flight_.kind = Kind::curve;
    flight_.ableToCalculate = false;
    // The arc flies to a place, not a unit. If kept, a living target would be the only one an arc
    // without area could hit.
    target.reset();
}

/// A moving unit is led by one frame. Without a target the arc goes as far as the last one's speed could carry.
Point WK_Bullet::aimOfArc() const {
    if (!target) {
        const double greatestDistance = static_cast<double>(staticSpeed) * staticSpeed / gravity;
        return {position.x + direction.x * greatestDistance, position.y + direction.y * greatestDistance};
    }
    Point aim = target->position;
    if (const auto* unit = dynamic_cast<const WK_Character*>(target.get()); unit && unit->moving) {
        aim.x += unit->currentSpeed() * unit->direction.x * world().elapsedTime / 1000;
        aim.y += unit->currentSpeed() * unit->direction.y * world().elapsedTime / 1000;
    }
    return aim;
}

WK_Vec2 WK_Bullet::pictureDirection() const {
    return {xml->initialDirection.x, xml->initialDirection.y};
}

/// A projectile has only its root layer, with the picture centred on it.
void WK_Bullet::initClip() {
    // A re-armed projectile keeps its root and picture, which still fit since the pool goes by
    // name.
    if (!layerRoot) {
        layerRoot = std::make_shared<display::Node>();
        layerRoot->touchable = false;
        if (flight_.kind != Kind::chain && !xml->clipClass.empty())
            addPicture();
    }
    layerRoot->moveTo(position);
    world().layerVisualEffect->addChild(layerRoot);
}

void WK_Bullet::addPicture() {
    const display::Frames& frames = WK_TextureDataArray::getFrames(xml->clipClass);
    if (frames.empty())
        return;
    const auto picture = std::make_shared<display::Image>(frames.front());
    picture->moveTo({-picture->width() / 2, -picture->height() / 2});
    layerRoot->addChild(picture);
}

void WK_Bullet::destroy() {
    if (!xml)
        return;
    // Holds the projectile through the erase below, which may drop the last other reference.
    const auto self = sharedAs<WK_Bullet>();
    xml.reset();
    target.reset();
    from.reset();
    WK_Entity::destroy();
    std::erase(world().bulletList(ownedBy), self);
    // `name` is a copy made in launch(), so it outlives the record.
    WK_ObjectPooler::add(name, self);
}

} // namespace game
