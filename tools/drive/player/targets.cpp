/*
 * Scores places on the running level and picks the best one that can be tapped. The public
 * functions differ mainly in what they count: each gives a unit or a shot a worth, and a shared
 * grid search adds these up around every candidate place. Worth may be negative, which turns the
 * same search into one for safety. Coins are the exception, being found by plain distance.
 */
#include "drive/player/targets.h"

#include "drive/aim.h"
#include "game/core/WK_Math.h"
#include "game/core/WK_World.h"
#include "game/data/WK_CharXML.h"
#include "game/data/WK_SpellXML.h"
#include "game/effects/WK_CoinMagnet.h"
#include "game/level/TileMap.h"
#include "game/profile/WK_Status.h"
#include "game/units/WK_Character.h"
#include "platform/display/Strip.h"

namespace drive::targets {
namespace {

using namespace game;

/// Places are tried this many level pixels apart, which is about as well as a finger aims.
constexpr int aimStep = 16;
/// People walk on while a shot flies, so a far one is a poor bet.
constexpr double sureRange = 160;
constexpr double fightRadius = 80;
/// What an armed person counts for beside a civilian, when looking for prey; and the reverse when looking for safety.
constexpr double lesserWeight = 0.25;
constexpr double woundedShare = 0.7;

// Tries the middles of a 16-pixel grid, at 8, 24, 40 and so on. Equal worth keeps the earlier
// place, and if nothing can be tapped the result is a default Target with worth 0.
Target bestPlace(const auto& worthOf) {
    Target best;
    bool found = false;
    const int tileSize = world().tileSize;
    for (int y = aimStep / 2; y < world().map->getHeight() * tileSize; y += aimStep) {
        for (int x = aimStep / 2; x < world().map->getWidth() * tileSize; x += aimStep) {
            const Point point{static_cast<double>(x), static_cast<double>(y)};
            // `found` lets the first place in even when its worth is negative, which a comparison
            // with the initial 0 would refuse. The tap test comes last, so it runs only for places
            // that would win.
            if (const double worth = worthOf(point); (!found || worth > best.worth) && tappable(point)) {
                best = {point, worth};
                found = true;
            }
        }
    }
    return best;
}

Target bestCircle(const UnitList& units, double radius, const auto& worthOf) {
    std::vector<Target> prizes;
    for (const auto& unit : units)
        if (const double worth = worthOf(*unit); worth != 0)
            prizes.push_back({unit->position, worth});
    return bestPlace([&](Point centre) {
        double sum = 0;
        for (const auto& [point, worth] : prizes) {
            // The share is the squared distance over the squared radius. A unit counts 1.1 times
            // its worth at the centre, 1.05 times at half the radius and 0.9 times at the rim.
            const double dx = point.x - centre.x, dy = point.y - centre.y;
            // The middle of the circle is a little safer than its rim.
            if (const double share = (dx * dx + dy * dy) / (radius * radius); share <= 1)
                sum += worth * (1.1 - share / 5);
        }
        return sum;
    });
}

// Walks in strides of 8 pixels to the first spot that is not walkable, and gives up at 320. If
// shots pass through walls, the answer is 320 straight away.
double distanceToWall(Point from, WK_Vec2 way) {
    constexpr double stride = 8;
    double distance = 0;
    while (distance < 2 * sureRange &&
           (world().playerStatus->penetrateWall != 0 ||
            world().map->isWalkable(world().screenToMap({from.x + way.x * distance, from.y + way.y * distance}))))
        distance += stride;
    return distance;
}

double worthOfShot(Point from, WK_Vec2 way) {
    const double reach = distanceToWall(from, way);
    double nearest = reach, first = 0, all = 0;
    for (const auto& human : world().unitListEnemy) {
        const double dx = human->position.x - from.x, dy = human->position.y - from.y;
        // `way` must have length 1: the dot product is then the distance along the shot, and the
        // cross product below is the distance to its side.
        const double along = dx * way.x + dy * way.y;
        if (along < 0 || along > reach || std::abs(dx * way.y - dy * way.x) > human->size)
            continue;
        // A hit at the muzzle is worth 1, at 160 pixels 0.5. Someone who cannot die instantly is
        // worth 0 but still takes part in the search for the nearest, and so shields those behind.
        const double worth = human->charXML->cannotInstantDeath ? 0 : sureRange / (sureRange + along);
        all += worth;
        if (along < nearest) {
            nearest = along;
            first = worth;
        }
    }
    return world().playerStatus->penetratePeople != 0 ? all : first;
}

bool isInAFight(const WK_Character& unit) {
    return unit.damage > 0 && unit.nearestTarget &&
           WK_Math::distance(unit.position, unit.nearestTarget->position) < fightRadius;
}

Target forWeapon(const WK_SpellXML& weapon, bool killsOnly) {
    const auto harm = [&](const WK_Character& human) {
        // Armor comes off each of the `times` hits: 30 damage against 10 armor, twice, makes 40,
        // which finishes anyone with 40 health or less. Surplus harm does not count, as the share
        // is capped at 1.
        const double share = (weapon.damageUnit - human.armor) * weapon.times / human.health;
        return share >= 1 ? 1 : killsOnly ? 0 : share;
    };
    constexpr double wholeLevel = 1000;
    return bestCircle(world().unitListEnemy, weapon.global != 0 ? wholeLevel : weapon.size / 2.0, harm);
}

} // namespace

Target forVirus() {
    return bestPlace([](Point from) {
        constexpr std::array<WK_Vec2, 4> ways{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
        double worth = 0;
        for (const WK_Vec2 way : ways)
            worth += worthOfShot(from, way);
        return worth;
    });
}

Target forSquad() {
    return bestCircle(world().unitListEnemy, fightRadius,
                      [](const WK_Character& human) { return human.damage > 0 ? lesserWeight : 1; });
}

// Every person lowers the sum, an armed one by four times as much as a civilian, so an empty
// circle with its 0 is the best that can be found.
Target forHiding() {
    return bestCircle(world().unitListEnemy, sureRange,
                      [](const WK_Character& human) { return human.damage > 0 ? -1 : -lesserWeight; });
}

Target forSupport(const WK_SpellXML& support, bool killsOnly) {
    const double radius = support.size / 2.0;
    const auto everyone = [](const WK_Character&) { return 1.0; };
    // The order of these tests decides for a support with several effects: one that both harms and
    // summons is aimed as a weapon. `killsOnly` has no bearing on the later cases.
    if (support.damageUnit > 0)
        return forWeapon(support, killsOnly);
    if (!support.summon.empty())
        return forSquad();
    if (!support.raiseArmy.empty())
        return bestCircle(world().dyingListEnemy, radius, everyone);
    if (support.healUnit > 0 && support.attract == 0)
        return bestCircle(world().unitListPlayer, radius, [](const WK_Character& zombie) {
            // Of 100 initial health, a zombie with 60 left counts and one with 80 does not.
            return zombie.health < zombie.initialHealth * woundedShare ? 1.0 : 0.0;
        });
    if (support.attract != 0)
        return bestCircle(world().unitListEnemy, fightRadius, everyone);
    return bestCircle(support.target == "enemy" ? world().unitListEnemy : world().unitListPlayer, radius,
                      [](const WK_Character& unit) { return isInAFight(unit) ? 1.0 : 0.0; });
}

// Gives nothing when no coin lies about; of two equally near, the one met first is kept.
std::optional<Point> nearestCoin(Point from) {
    std::optional<Point> nearest;
    for (const auto& drop : WK_CoinMagnet::coins)
        for (const auto& coin : drop->objects)
            if (const Point point = coin->clip->position();
                !nearest || WK_Math::distance(from, point) < WK_Math::distance(from, *nearest))
                nearest = point;
    return nearest;
}

} // namespace drive::targets
