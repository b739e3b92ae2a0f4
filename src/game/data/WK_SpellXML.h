#pragma once

#include "game/data/Unlockable.h"

#include <memory>
#include <optional>

namespace platform::display {
class Node;
}

namespace game {

class WK_Character;

/// A support. Every cast works on a `clone`, which holds that cast's counters.
struct WK_SpellXML : Unlockable {
    WK_SpellXML() { locked = 1; }

    std::string race;
    /// "virus", "normal", "chain" or "trap".
    std::string spellType;
    /// "enemy" or "player".
    std::string target;
    int global = 0;
    /// The diameter of the circle of effect, in pixels.
    int size = 0;
    /// How often one cast applies the effect.
    int times = 0;

    int trapDuration = 0;
    int totalSmallTrap = 0;
    int collisionArea = 0;
    std::uint32_t color = 0;
    std::uint32_t glowColor = 0;

    AssetClass clip;
    AssetClass globalEffect;
    AssetClass stain;
    AssetClass sfx;
    int randomPos = 0;
    int animationTime = 2000;
    int hitFrame = 0;
    int loopFrameStart = 0;
    int loopFrameEnd = 0;

    int damageBuilding = 0;
    int damageUnit = 0;
    int stunTime = 0;
    double attackSpeedMultiplier = unsetNumber;
    int attackSpeedTime = 0;
    double speedMultiplier = unsetNumber;
    int speedTime = 0;
    double damageMultiplier = unsetNumber;
    int damageTime = 0;
    int armorPlus = 0;
    int armorPlusTime = 0;
    int healUnit = 0;
    int healBuilding = 0;
    int invincibleTime = 0;
    int resurrect = 0;
    /// The squad that the cast drops.
    std::string summon;
    /// The character into which corpses rise.
    std::string raiseArmy;
    int attract = 0;
    std::string charEffect;
    int charEffectDuration = 0;
    double infectionChance = 0;

    /// The cooldown at level 1, in milliseconds.
    int delay = 0;
    double delayMultiplier = 1;
    double levelMultiplier = unsetNumber;
    int level = 1;
    int maxLevel = defaultMaxLevel;
    int maxQuantity = 1;
    int unlockPrice = 0;
    int upgradePrice = 0;

    bool coolDown = false;
    int delayCounter = 0;
    int trapDurationCounter = 0;
    int animationCounter = 0;
    int animationDelay = 0;
    int timesCounter = 0;
    bool hitTarget = false;
    /// The cast's picture on the level while it plays. A luring support draws people to its position.
    std::shared_ptr<platform::display::Node> usingClip;
    std::optional<platform::Point> initialPos;
    std::vector<std::shared_ptr<WK_Character>> affectedPeople;

    static constexpr int defaultMaxLevel = 3;

    /// A record for one cast, with fresh counters. It keeps `coolDown` and `trapDurationCounter`.
    std::shared_ptr<WK_SpellXML> clone() const;
    /// A random point about the corner of `usingClip`, for someone who is drawn to the cast to walk to.
    platform::Point pointNearLure() const;

    Fields fields();
};

} // namespace game
