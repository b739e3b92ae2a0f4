/*
 * Builds the endless shop's goods and hands them over. The fixed offers are plain upgrades, while
 * the random ones are copied out of a weighted pool that is rebuilt for each call, so it follows
 * the current wave. Prices, icons and sold-out checks read the live profile through `Upgrade`.
 * `deliver` then raises that upgrade or passes the stock on to a `Loadout`.
 */
#include "game/endless/Offer.h"

#include "game/core/WK_World.h"
#include "game/core/lists.h"
#include "game/core/numbers.h"
#include "game/data/WK_SpellXML.h"
#include "game/data/WK_SquadXML.h"
#include "game/profile/WK_Status.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::size_t randomOfferCount = 5;
constexpr int lastWaveWithoutPenetration = 20;
/// A fixed offer costs a point more for each so many levels.
constexpr int levelsPerPriceStep = 20;
constexpr int spreadIconCount = 4;

struct PoolEntry {
    int weight;
    Offer offer;
};

Offer virusUpgrade(UpgradeKind kind, int price) {
    return {.upgradeKind = kind, .basePrice = price};
}

Offer support(const char* name, int stock = 1, int price = 1) {
    return {.name = name, .loadout = Loadout::Kind::supports, .stock = stock, .basePrice = price};
}

Offer squad(const char* name, int price = 1) {
    return {.name = name, .loadout = Loadout::Kind::squads, .basePrice = price};
}

// The first number is a count of lottery tickets. Up to wave 20 they come to 569, so a single draw
// gives the Grenade with a chance of about 21 percent. A weight of 0 keeps an entry out of the
// draw.
std::vector<PoolEntry> pool() {
    return {
        {2, virusUpgrade(UpgradeKind::virus, 2)},
        {WK_World::endlessLevel > lastWaveWithoutPenetration ? 1 : 0, virusUpgrade(UpgradeKind::penetratePeople, 5)},
        {1, virusUpgrade(UpgradeKind::penetrateWall, 5)},
        {1, virusUpgrade(UpgradeKind::extraVirus, 5)},
        {120, support("Grenade", 4)},
        {80, support("Trap", 2)},
        {60, support("Goo")},
        {12, support("Canister Bomb")},
        {60, support("Brain Jar")},
        {45, support("Bacon Beacon")},
        {45, support("Zombie Steroid")},
        {4, support("Nuclear Strike", 1, 2)},
        {15, squad("Zombies")},
        {12, squad("Brute")},
        {12, squad("Ill Dravnik")},
        {12, squad("Pellick")},
        {12, squad("Kruggy")},
        {12, squad("Jayson")},
        {12, squad("Gigsaw")},
        {12, squad("Zombie Reinald")},
        {12, squad("Coinllector")},
        {12, squad("Bomber")},
        {12, squad("Puker")},
        {4, squad("The Demon", 2)},
    };
}

std::string upgradeIcon(const Upgrade& upgrade) {
    switch (upgrade.kind()) {
    case UpgradeKind::lifeSpan:
        return "IconUpgradeLifespan";
    case UpgradeKind::speed:
        return "IconUpgradeSpeed";
    case UpgradeKind::dmgResist:
        return "IconDmgResistance";
    case UpgradeKind::attack:
        return "IconUpgradeAttack";
    case UpgradeKind::chance:
        return "IconUpgradeInfectionChance";
    case UpgradeKind::virus:
        // Level 0 shows icon 1, and level 3 and above show icon 4.
        return "IconVirusSpread" + std::to_string(std::min(upgrade.level() + 1, spreadIconCount));
    case UpgradeKind::penetratePeople:
        return "UpgradePenetratePeople";
    case UpgradeKind::penetrateWall:
        return "UpgradePenetrateWall";
    default:
        return upgrade.level() == 0 ? "ExtraShotIcon" : "IconExtraShot2";
    }
}

} // namespace

std::vector<Offer> Offer::fixedOffers() {
    // Only the kind is given, so stock and base price keep their default of 1. `isFixed` depends
    // on these kinds being declared before `virus`.
    return {{UpgradeKind::lifeSpan},
            {UpgradeKind::speed},
            {UpgradeKind::dmgResist},
            {UpgradeKind::attack},
            {UpgradeKind::chance}};
}

std::vector<Offer> Offer::drawRandomOffers(const std::function<double()>& random) {
    const std::vector<PoolEntry> entries = pool();
    std::vector<const Offer*> tickets;
    // The tickets point into `entries`, which must therefore stay unchanged until the drawn offers
    // have been copied.
    for (const auto& [weight, offer] : entries)
        tickets.insert(tickets.end(), weight, &offer);

    std::vector<const Offer*> placed;
    std::vector<Offer> drawn;
    while (drawn.size() < randomOfferCount) {
        // Scaling by the size less one keeps the rounded index in the list: 569 tickets give 0 to
        // 568.
        const Offer* offer = tickets[roundToInt(random() * static_cast<double>(tickets.size() - 1))];
        // A refused ticket is simply drawn again. The loop can fill its five places because the 20
        // supports and squads in the pool are not marked as bought and have no cap. Comparing
        // pointers is enough to spot a repeat, as all tickets of an entry share one address.
        if (offer->soldOut() || contains(placed, offer))
            continue;
        placed.push_back(offer);
        drawn.push_back(*offer);
    }
    return drawn;
}

Offer Offer::of(Loadout::Kind loadout, const std::string& name) {
    // The search goes by name alone; `loadout` matters only for a name that the pool lacks.
    for (const PoolEntry& entry : pool())
        if (entry.offer.name == name)
            return entry.offer;
    return {.name = name, .loadout = loadout, .basePrice = 0};
}

Upgrade Offer::upgrade() const {
    // Throws `std::bad_optional_access` when the offer is not an upgrade.
    return {*world().playerStatus, upgradeKind.value()};
}

int Offer::price() const {
    // Whole steps count: a fixed offer at level 45 costs 1 + 2 = 3 points, and at level 19 still
    // 1.
    return isFixed() ? basePrice + upgrade().level() / levelsPerPriceStep : basePrice;
}

std::string Offer::iconClass() const {
    if (upgradeKind)
        return upgradeIcon(upgrade());
    // The name must exist in the world's records, as the result of the lookup is used unchecked.
    if (loadout == Loadout::Kind::supports)
        return world().allSpells.find(name)->iconClass;
    return world().allSquads.find(name)->iconClass;
}

void Offer::deliver() {
    // Neither the price, the cap nor free room is tested here, so ask `soldOut` and `fits` first.
    bought = !isFixed();
    if (upgradeKind)
        upgrade().raise();
    else
        Loadout(loadout).add(name, stock);
}

} // namespace game
