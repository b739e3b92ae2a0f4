/*
 * Fights one battle: fight alternates between a decision in act and up to 24 frames of gathering
 * coins, until the gate moves. act picks by priority among virus, squad and support, and each of
 * them goes through order, which presses a button and taps the field. The finger that gathers
 * coins is lifted before each order and set down again at the last tap. frames_ advances only
 * while gathering, and the limits given in frames are measured by it.
 */
#include "drive/player/Commander.h"

#include "drive/Driver.h"
#include "drive/aim.h"
#include "drive/player/menus.h"
#include "drive/player/targets.h"
#include "game/core/WK_GameManager.h"
#include "game/core/WK_Vec2.h"
#include "game/core/WK_World.h"
#include "game/data/WK_CharXML.h"
#include "game/data/WK_SpellXML.h"
#include "game/data/WK_SquadXML.h"
#include "game/laboratory/itemTerms.h"
#include "game/profile/WK_Status.h"
#include "game/units/WK_Character.h"

#include <fmt/core.h>

namespace drive {
namespace {

using namespace game;

// In frames: the longest battle is 18,000 of them, and a thought of 24 lasts 0.8 seconds.
constexpr int second = 30;
constexpr int longestBattle = 600 * second;
constexpr int framesPerThought = 24;
/// Between seeing a target and the tap landing on it, on top of the press on the button.
constexpr int reactionFrames = 4;
/// In level pixels a frame.
constexpr double fingerSpeed = 10;
constexpr int steadyInterval = 5 * second;
/// A support is cast when it does its work on about this many units.
constexpr double worthACast = 2.5;

bool isLevelOver() {
    return WK_GameManager::getInstance().gateMoving();
}

bool isFieldEmpty() {
    // Dying enemies count too, so a stalling player sends nothing new while one is left.
    return world().unitListPlayer.empty() && world().bulletListPlayer.empty() && world().dyingListEnemy.empty();
}

std::size_t hordeSize() {
    return std::ranges::count_if(world().unitListPlayer,
                                 [](const auto& unit) { return unit->charXML->charType != "collector"; });
}

} // namespace

void Commander::fight() {
    pressAndWait(driver_, "BlindWarning");
    while (!isLevelOver()) {
        if (frames_ > longestBattle)
            throw Failure("the battle does not end");
        if (!world().unitListEnemy.empty() && world().someoneSpawningAnimation.empty())
            act();
        sweepCoins();
    }
    liftFinger();
    // The gate is still moving here, so the battle is left only once it stands still.
    driver_.until([] { return !isLevelOver(); }, "next screen");
}

void Commander::act() {
    if (isStalling()) {
        // While stalling, only an empty field gets something new, and a squad is tried before the
        // virus.
        if (isFieldEmpty() && !dropSquad())
            releaseVirus();
    } else if (!releaseVirus() && !dropSquad()) {
        // Reached only when the virus has no charge left and no squad is both ready and due.
        castSupport();
    }
}

bool Commander::isStalling() const {
    return world().playerStatus->elapsedTime < tactics_.stallSeconds * 1000;
}

/// The virus is armed when the level opens. The clock is not running yet, so there is time to wait for a good shot.
bool Commander::releaseVirus() {
    constexpr int longestWait = 8 * second;
    if (charges(*world().playerSpell.front()) <= 0)
        return false;
    const auto [point, worth] = targets::forVirus();
    // One enemy asks for a worth of 0.75, two for 1.5, and three or more for the cap of 2.
    const double wanted = std::min(2.0, 0.75 * static_cast<double>(world().unitListEnemy.size()));
    if (!virusArmed_ || worth >= wanted || frames_ >= longestWait)
        order(virusArmed_ ? "" : "spellButton0", point);
    // True even while waiting for a better shot, so that act sends nothing else meanwhile.
    return true;
}

bool Commander::isHordeThin() const {
    const std::size_t horde = hordeSize() + world().bulletListPlayer.size() + world().dyingListEnemy.size();
    // This is integer division: a thrifty player facing 20 enemies has a thin horde at 3 or fewer,
    // and facing fewer than 6 only at 0.
    return horde <= (tactics_.thrifty ? world().unitListEnemy.size() / 6 : 1);
}

bool Commander::isSquadDue() const {
    return isHordeThin() || tactics_.rush || (!tactics_.thrifty && frames_ - lastDrop_ >= steadyInterval);
}

bool Commander::dropSquad() {
    const SquadRecords& squads = world().playerSquad;
    const auto isReady = [this](const auto& squad) {
        return !squad->summoned && (tactics_.onlySquad.empty() || squad->name == tactics_.onlySquad);
    };
    auto next =
        std::ranges::find(squads, isStalling() ? Tactics::harmlessSquad : tactics_.firstSquad, &WK_SquadXML::name);
    // The preferred squad may be missing or not ready, and the first ready one then takes its
    // place.
    if (next == squads.end() || !isReady(*next))
        next = std::ranges::find_if(squads, isReady);
    if (next == squads.end() || !isSquadDue())
        return false;
    const targets::Target target = isStalling() ? targets::forHiding() : targets::forSquad();
    order(fmt::format("unitButton{}", next - squads.begin()), target.point);
    lastDrop_ = frames_;
    return true;
}

bool Commander::owesKills(const WK_SpellXML& support) const {
    const NameCounts& kills = world().playerStatus->killedSquadsWithSpell;
    if (tactics_.killingSupport.empty())
        return support.damageUnit > 0 && kills.sum() < tactics_.supportKills;
    return support.name == tactics_.killingSupport && kills.get(support.name) < tactics_.supportKills;
}

void Commander::castSupport() {
    const bool desperate = isHordeThin();
    const bool winning = hordeSize() > world().unitListEnemy.size() * (tactics_.thrifty ? 0.5 : 1);
    // Slot 0 holds the virus, which releaseVirus handles.
    for (std::size_t slot = 1; tactics_.useSupports && slot < world().playerSpell.size(); ++slot) {
        const WK_SpellXML& support = *world().playerSpell[slot];
        const bool owed = owesKills(support);
        if (support.coolDown || charges(support) <= 0 || (winning && !owed && !tactics_.rush))
            continue;
        const auto [point, worth] = targets::forSupport(support, owed);
        const double wanted = support.global != 0 ? 4 * worthACast : worthACast;
        // Normally 2.5 is wanted, or 10 from a global support; when desperate or owed, about 0.83
        // or 3.33 will do.
        if (worth >= (desperate || owed ? wanted / 3 : wanted)) {
            order(fmt::format("spellButton{}", slot), point);
            return;
        }
    }
}

void Commander::order(const std::string& button, Point target) {
    liftFinger();
    if (!button.empty() && driver_.canPress(button))
        driver_.press(button);
    driver_.step(reactionFrames);
    // The level can end during the reaction frames, so it is tested again before the tap.
    if (!isLevelOver())
        driver_.tap(toWindow(target));
    finger_ = lastTap_ = target;
    virusArmed_ = false;
}

void Commander::sweepCoins() {
    for (int frame = 0; frame < framesPerThought && !isLevelOver(); ++frame, ++frames_) {
        const auto coin = targets::nearestCoin(finger_);
        // The exchange is reached only when there is a coin. The first such frame just puts the
        // finger down at the last tap; moving starts with the next.
        if (coin && !std::exchange(fingerDown_, true)) {
            driver_.down(0, toWindow(lastTap_));
            finger_ = lastTap_;
        } else if (coin) {
            WK_Vec2 way = WK_Vec2::between(finger_, *coin);
            // A coin 25 pixels off is reached in strides of 10, 10 and 5.
            const double stride = std::min(way.Normalize(), fingerSpeed);
            finger_ = {finger_.x + way.x * stride, finger_.y + way.y * stride};
            driver_.move(0, toWindow(finger_));
        }
        driver_.step();
    }
}

void Commander::liftFinger() {
    if (!std::exchange(fingerDown_, false))
        return;
    driver_.up(0);
    // One frame passes, so that the release is seen before another press.
    driver_.step();
}

} // namespace drive
