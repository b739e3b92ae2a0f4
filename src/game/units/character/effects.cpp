/*
 * Applies timed effects to a unit and takes them back when they run out. Each effect starts its
 * timer, icon and flash through `startEffect`, then sets the value in force from the matching
 * `initial` value, so a second dose replaces the first and does not stack. `updateEffect` counts
 * the timers down, and `endEffect` puts the initial values back.
 */
#include "game/units/WK_Character.h"

#include "game/core/numbers.h"
#include "game/effects/WK_VFX.h"
#include "platform/display/Strip.h"

namespace game {

namespace {

constexpr int visualEffectTime = 1000;

struct EffectLook {
    Effect effect;
    const char* icon;
    const char* flash;
};

/// In the order of `Effect`.
constexpr std::array<EffectLook, 6> effectLooks{{
    {Effect::stun, "IconStun", "fxStunAnim"},
    {Effect::invincible, "IconBerserk", "fxSteroid"},
    {Effect::armor, "IconArmor", "fxSteroid"},
    {Effect::damage, "IconAttack", "fxBerserk"},
    {Effect::movementSpeed, "IconSpeed", "fxBerserk"},
    {Effect::attackSpeed, "IconHourglass", "fxBerserk"},
}};

} // namespace

void WK_Character::effectStun(int time) {
    startEffect(Effect::stun, time);
    animationController.playAnimation(Animation::idle);
}

void WK_Character::effectMovementSpeed(int time, double multiplier) {
    startEffect(Effect::movementSpeed, time);
    // Kept apart from `speed` so that `resetSpeed` can return to the boosted value while the
    // effect lasts. A speed of 30 with factor 1.25 gives 38.
    bonusMovementSpeed = std::ceil(initialSpeed * multiplier);
    speed = bonusMovementSpeed;
}

void WK_Character::effectAttackSpeed(int time, double multiplier) {
    // A zero factor would divide by zero in `setAttackRate`, so no effect starts at all.
    if (multiplier == 0)
        return;
    startEffect(Effect::attackSpeed, time);
    setAttackRate(multiplier);
}

void WK_Character::setAttackRate(double multiplier) {
    // These are durations, so a faster attack means a smaller number: 1000 at factor 1.5 becomes
    // 667.
    attackSpeed = ceilToInt(initialAttackSpeed / multiplier);
    attackAnimationSpeed = ceilToInt(initialAttackAnimationSpeed / multiplier);
    animationController.changeAnimationSpeed(Animation::attack, attackAnimationSpeed);
}

void WK_Character::effectDamagePlus(int time, double multiplier) {
    startEffect(Effect::damage, time);
    damage = ceilToInt(initialDamage * multiplier);
}

void WK_Character::effectArmorPlus(int time, double amount) {
    startEffect(Effect::armor, time);
    armor = toInt(initialArmor + amount);
}

void WK_Character::effectInvincible(int time) {
    startEffect(Effect::invincible, time);
}

void WK_Character::showEffect(const std::string& frames) {
    layerSmoke->addChild(WK_VFX::start(frames, visualEffectTime)->clip);
}

void WK_Character::startEffect(Effect effect, int time) {
    const EffectLook& look = effectLooks[static_cast<std::size_t>(effect)];
    // Overwrites the time left, even when more than `time` remained.
    timeLeft(effect) = time;
    iconEffects.add(effect, look.icon);
    showEffect(look.flash);
}

int& WK_Character::timeLeft(Effect effect) {
    // Must keep the order of `Effect`, as the index is its numeric value.
    const std::array times{&stunEffectTime,       &invincibleEffectTime,    &armorPlusEffectTime,
                           &damagePlusEffectTime, &movementSpeedEffectTime, &attackSpeedEffectTime};
    return *times[static_cast<std::size_t>(effect)];
}

void WK_Character::updateEffect(int elapsedTime) {
    for (const EffectLook& look : effectLooks) {
        int& time = timeLeft(look.effect);
        if (time <= 0)
            continue;
        // Stopping at zero makes the end fire once: 30 left and 50 elapsed gives 0, and the next
        // frame skips the effect.
        time = std::max(time - elapsedTime, 0);
        if (time == 0)
            endEffect(look.effect);
    }
}

void WK_Character::endEffect(Effect effect) {
    iconEffects.remove(effect);
    switch (effect) {
    case Effect::armor:
        armor = initialArmor;
        break;
    case Effect::damage:
        damage = initialDamage;
        break;
    case Effect::movementSpeed:
        bonusMovementSpeed = 0;
        resetSpeed();
        break;
    case Effect::attackSpeed:
        setAttackRate(1);
        break;
    // These two change no stat when they start, so only the icon has to go.
    case Effect::stun:
    case Effect::invincible:
        break;
    }
}

// Drops timers and icons at once, without going through `endEffect`.
void WK_Character::removeIconEffects() {
    for (const EffectLook& look : effectLooks)
        timeLeft(look.effect) = 0;
    bonusMovementSpeed = 0;
    iconEffects.clear();
}

} // namespace game
