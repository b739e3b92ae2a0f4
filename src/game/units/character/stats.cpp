/*
 * Fills a unit's stats from its record and keeps them in two layers. The `initial` values are the
 * baseline, changed by level, difficulty and profile bonuses; the values in force are copied from
 * them and may be altered by effects. `copyDataFromXML` builds both layers, `setOwnedBy` renews
 * the player's bonuses, and `resurrect` readies a dead unit for `init` and a new deployment.
 */
#include "game/units/WK_Character.h"

#include "game/core/WK_World.h"
#include "game/core/numbers.h"
#include "game/data/WK_CharacterRace.h"
#include "game/data/WK_Parser.h"
#include "game/level/TileMap.h"
#include "game/profile/WK_Status.h"
#include "platform/display/Node.h"
#include "platform/runtime/runtime.h"

namespace game {

namespace {

/// What each finished play-through adds to a resurrected unit that is not the player's.
constexpr double bonusEnemyHealth = 0.2;
constexpr double bonusEnemyDamage = 0.1;

/// The extra strength of humans in late endless waves.
double endlessFactor(const WK_CharXML& record) {
    const double extra = WK_World::endlessMultiplierDifficulty;
    // An extra of 0.5 multiplies health, damage and armor by 1.5, for records of the race "human"
    // alone.
    return extra > 0 && record.race == "human" ? 1 + extra : 1;
}

double numberOr(const ArrayEntry& entry, std::string_view key, double whenAbsent) {
    return entry.has(key) ? entry.number(key) : whenAbsent;
}

} // namespace

// Coordinates that are both zero mean that no position was given; `copyDataFromXML` then uses the
// corner of the tile.
WK_Character::WK_Character(std::optional<IntPoint> tile, Side side, double posX, double posY)
    : WK_Entity(tile), setPosition(posX != 0 || posY != 0) {
    if (setPosition)
        position = {posX, posY};
    ownedBy = side;
}

std::shared_ptr<WK_CharXML> WK_Character::findRecord(const std::string& name) {
    // Returns the shared record, or null after a trace, so callers have to check it.
    auto record = world().parser->charParser.things.find(name);
    if (!record)
        runtime::trace("No character record is named " + name);
    return record;
}

void WK_Character::copyDataFromXML(std::shared_ptr<WK_CharXML> xml, int level) {
    die = false;
    if (!setPosition)
        position = world().tileCorner(currentTile);
    charXML = std::move(xml);
    name = charXML->name;
    description = charXML->description;
    bulletName = charXML->bulletName;
    race = WK_CharacterRace::StringParser(charXML->race);
    size = charXML->size;
    this->level = level;
    if (!charXML->levels.empty()) {
        // Levels count from 1 and the list from 0. The nearest existing level is stored, so
        // `level` can differ from the one asked for.
        this->level = nearestLevel(charXML->levels, level);
        copyLevelStats(charXML->levels[this->level - 1]);
    }
    // Depends on the side, which the constructor has set before any data is copied.
    if (ownedBy != Side::player)
        applyDifficulty();
    // Comes after level and difficulty, because it copies the finished baseline into the values in
    // force.
    restoreStatsInForce();
    attackAnimationSpeed = initialAttackAnimationSpeed;
}

void WK_Character::copyLevelStats(const ArrayEntry& entry) {
    const double strength = endlessFactor(*charXML);
    initialHealth = numberOr(entry, "health", 0) * strength;
    initialDamage = toInt(entry.integer("damage") * strength);
    initialArmor = toInt(entry.integer("armor") * strength);
    initialAttackSpeed = entry.integer("attackSpeed");
    initialAttackAnimationSpeed = entry.integer("attackAnimationSpeed");
    initialSpeed = numberOr(entry, "moveSpeed", 0);

    attackRange = entry.integer("attackRange");
    // Zero or less is an offset from the unit's size: with size 30, an entry of 0 gives 30 and -5
    // gives 25.
    if (attackRange <= 0)
        attackRange += size;
    // A unit sees at least as far as it can attack, so the range must be settled first.
    lineOfSightRange = std::max(entry.integer("lineOfSight"), attackRange);
    goldGained = entry.integer("goldGained");
    infection = numberOr(entry, "infection", infection);

    totalBullets = entry.integer("totalBullets");
    // Keeps a missing entry distinct from an ammo count of zero.
    ammo_ = entry.has("ammo") ? std::optional(entry.integer("ammo")) : std::nullopt;
    reloadTime_ = entry.integer("reloadTime");

    isHealer = charXML->isHealer != 0;
    isHero = charXML->isHero != 0;
    if (isHero)
        copySpecialStats(entry);
}

void WK_Character::copySpecialStats(const ArrayEntry& entry) {
    specialName = entry.text("specialName");
    specialBullet = entry.text("specialBullet");
    specialChar = entry.text("specialChar");
    specialDelay = entry.integer("specialDelay");
    specialRange = entry.integer("specialRange");
    specialArea = entry.integer("specialArea");
    specialTotal = entry.integer("specialTotal");
    specialDamage = entry.integer("specialDamage");
    specialBuffTime = entry.integer("specialBuffTime");
    specialSpeedBuff = numberOr(entry, "specialSpeedBuff", 0);
    specialAttackSpeedBuff = numberOr(entry, "specialAttackSpeedBuff", 0);
    specialDamageBuff = numberOr(entry, "specialDamageBuff", 0);
    specialArmorBuff = numberOr(entry, "specialArmorBuff", 0);
    specialMultiplier = numberOr(entry, "specialMultiplier", 0);
    specialInfection = numberOr(entry, "specialInfection", 0);
}

void WK_Character::applyDifficulty() {
    // Without a difficulty row the stats stay as the record gives them.
    if (const DifficultyRow* row = WK_World::difficultyRow()) {
        initialHealth = std::ceil(initialHealth * row->healthMultiplier);
        initialDamage = ceilToInt(initialDamage * row->damageMultiplier);
    }
}

void WK_Character::restoreStatsInForce() {
    health = initialHealth;
    speed = initialSpeed;
    damage = initialDamage;
    armor = initialArmor;
    attackSpeed = initialAttackSpeed;
}

void WK_Character::setOwnedBy(Side side) {
    WK_Entity::setOwnedBy(side);
    // Bonuses come from the player's profile, so other sides keep their plain stats.
    if (side != Side::player)
        return;
    // Taking off the old bonuses first keeps repeated calls from adding up: damage 50 with a bonus
    // of 10 becomes 60, and on the next call goes back to 50 and again to 60.
    removeBonuses();
    applyBonuses();
    restoreStatsInForce();
}

void WK_Character::removeBonuses() {
    initialSpeed -= bonuses_.speed;
    // Signs are reversed here because a lower attack speed value means a shorter wait.
    initialAttackSpeed += bonuses_.attackSpeed;
    initialDamage -= bonuses_.damage;
    if (specialDamage != 0)
        specialDamage -= bonuses_.damage;
    initialArmor -= bonuses_.defense;
    initialHealth -= bonuses_.health;
    if (infection > 0)
        infection -= bonuses_.infection;
}

void WK_Character::applyBonuses() {
    const WK_Status& profile = *world().playerStatus;
    // What was added is remembered, so that `removeBonuses` can subtract exactly that even if the
    // profile has changed since. An attack speed of 1000 with a bonus of 0.25 drops by 250 to 750.
    bonuses_ = {.speed = ceilToInt(profile.bonusSpeed),
                .attackSpeed = ceilToInt(initialAttackSpeed * profile.bonusAttackSpeed),
                .damage = ceilToInt(profile.bonusDamage),
                .defense = ceilToInt(profile.bonusDefense),
                .health = ceilToInt(profile.bonusUnitHealth),
                .infection = profile.bonusInfectionChance};
    initialSpeed += bonuses_.speed;
    initialAttackSpeed -= bonuses_.attackSpeed;
    initialDamage += bonuses_.damage;
    // Zero marks a unit without special damage, and the bonus must not give it some. The same goes
    // for infection below.
    if (specialDamage != 0)
        specialDamage += bonuses_.damage;
    initialArmor += bonuses_.defense;
    initialHealth += bonuses_.health;
    if (infection > 0)
        infection += bonuses_.infection;
}

void WK_Character::resurrect(double percentage) {
    removeFromDyingList();
    forgetDeath();
    if (isBeingThrown)
        land();

    speed = initialSpeed * percentage;
    damage = toInt(initialDamage * percentage);
    armor = initialArmor;
    // Avoids dividing by zero. At 0.5 an attack speed of 1000 becomes 2000, so a weakened unit
    // also strikes more slowly.
    if (percentage > 0) {
        attackSpeed = toInt(initialAttackSpeed / percentage);
        attackAnimationSpeed = toInt(initialAttackAnimationSpeed / percentage);
    }
    // The unit has no AI until `deployAsSoldier` builds a new state.
    state = nullptr;
    // Registers the attack animation with the timing set above, so it cannot come earlier.
    init();
    if (ownedBy != Side::player)
        applyReplayBonus();
}

void WK_Character::forgetDeath() {
    die = false;
    // Both counters start over, so that another death gets its full dying time.
    dieCounter = 0;
    dyingTimeOutCounter = 0;
    lifeSpanCounter = 0;
    isSquadLeader = false;
    clearTargets();
    // Forgets the killer and its bullet, so that they cannot infect the unit at a later death.
    lastAttacker.reset();
    lastBullet = nullptr;
    damageTaken = {};
    ableToAttack = true;
    alreadyAttack = false;
    onPanic = false;
    tileNotEffecting = false;
    animationState = WK_AnimationState::IDLE;
}

/// A body caught in flight comes down where it is, or where it died if nobody could stand there.
void WK_Character::land() {
    isBeingThrown = false;
    // Otherwise another throw would start with the fall speed of this one.
    thrownGravity = 0;
    // `currentTile` does not change during the flight, so it still names the tile where the unit
    // died.
    if (!world().map->isWalkable(world().screenToMap(position)))
        position = world().mapToScreen(currentTile);
    layerRoot->setScale(1);
    layerRoot->rotation = 0;
    strips_.clear();
}

void WK_Character::applyReplayBonus() {
    const double replays = world().playerStatus->totalFinishedTheGame;
    // After 2 finished play-throughs, 100 health becomes 140 and 50 damage becomes 60; after none,
    // both stay the same.
    initialHealth = initialHealth * replays * bonusEnemyHealth + initialHealth;
    health = toInt(initialHealth);
    initialDamage = toInt(initialDamage * replays * bonusEnemyDamage + initialDamage);
}

} // namespace game
