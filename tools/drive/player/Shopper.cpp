/*
 * Turns gold into a stronger army by pressing the laboratory's own buttons through the driver. A
 * visit runs in a fixed order: get what the tactics name, stock up on support charges, put the
 * remaining gold into the best bargains, then drag the chosen units into the army slots. Choices
 * are worked out from the world's records and the profile, and the presses are what change those.
 * Buying and packing share the same ranking helpers.
 */
#include "drive/player/Shopper.h"

#include "drive/Driver.h"
#include "drive/player/Commander.h"
#include "drive/player/menus.h"
#include "game/core/WK_World.h"
#include "game/data/WK_SpellXML.h"
#include "game/data/WK_SquadXML.h"
#include "game/laboratory/itemTerms.h"
#include "game/profile/WK_Status.h"

#include <fmt/core.h>

namespace drive {
namespace {

using namespace game;

struct UpgradeTaste {
    UpgradeKind kind;
    const char* control;
    double appeal;
};

// The appeal divides the price, so 200 gold at appeal 2 ranks level with 100 gold at appeal 1.
// Among equal bargains the earlier row wins, because wishes are listed in this order.
constexpr UpgradeTaste upgradeTastes[] = {
    {UpgradeKind::lifeSpan, "selectLifespan", 1},
    {UpgradeKind::speed, "selectSpeed", 0.8},
    {UpgradeKind::dmgResist, "selectDmgRes", 0.6},
    {UpgradeKind::attack, "selectAttack", 1.3},
    {UpgradeKind::chance, "selectChance", 1.3},
    {UpgradeKind::virus, "selectDirection", 2},
    {UpgradeKind::penetratePeople, "penetratePeople", 5},
    {UpgradeKind::penetrateWall, "penetrateWall", 3},
    {UpgradeKind::magnet, "magnet", 1},
    {UpgradeKind::extraVirus, "extraVirus", 3},
};
// These share the scale of the table above: a new squad at 400 gold ties with a squad level at
// 250, since both come to 100 gold per point of appeal.
constexpr double newSquadAppeal = 4;
constexpr double squadLevelAppeal = 2.5;
constexpr double newSupportAppeal = 2.5;
/// No single charge is worth more than this share of a city's reward, unless a challenge needs it.
constexpr double chargeShare = 0.08;

WK_Status& profile() {
    return *world().playerStatus;
}

const SquadRecords& squadsOnShow() {
    return *world().getSquadList(world().playerRace);
}

const SpellRecords& supportsOnShow() {
    return *world().getSpellList(world().playerRace);
}

// Buttons are numbered by place in the list on show, so the squad must be in that list; the third
// one answers to avail2.
std::string slotOf(const WK_SquadXML& squad) {
    return fmt::format("manageSquad/avail{}",
                       std::ranges::find(squadsOnShow(), squad.name, &WK_SquadXML::name) - squadsOnShow().begin());
}

std::string slotOf(const WK_SpellXML& support) {
    return fmt::format("manageSpell/avail{}", std::ranges::find(supportsOnShow(), support.name, &WK_SpellXML::name) -
                                                  supportsOnShow().begin());
}

template <class Record>
bool canAfford(const Record& item) {
    return missingRegion(item).empty() && !isMaxed(item) && nextPrice(item) <= profile().gold;
}

/// The first `count` of what is owned, by falling rank.
template <class Records>
Records bestOwned(Records records, std::size_t count, const auto& rank) {
    // `records` is a copy, so the world's own list keeps its order and its locked entries.
    std::erase_if(records, [](const auto& item) { return item->locked != 0; });
    // The sort must be stable: equal ranks stay in list order, which bestSupports relies on.
    std::ranges::stable_sort(records, std::greater{}, [&](const auto& item) { return rank(*item); });
    records.resize(std::min(records.size(), count));
    return records;
}

/// A squad is taken to be as good as the gold that has gone into it.
SquadRecords bestSquads(const Tactics& tactics) {
    return bestOwned(squadsOnShow(), WK_Status::loadoutSize, [&](const WK_SquadXML& squad) {
        // The flag comes first in the pair, so a squad that the tactics ask for outranks the rest
        // whatever its price. Otherwise a squad priced 200 at level 2 counts 600 and beats one
        // priced 500 at level 0.
        const bool named = squad.name == tactics.onlySquad || squad.name == tactics.firstSquad ||
                           (tactics.stallSeconds > 0 && squad.name == Tactics::harmlessSquad);
        return std::pair(named, squad.price * (1 + squadLevel(squad)));
    });
}

/// The two best weapons, and the latest of the other supports.
SpellRecords bestSupports(const Tactics& tactics) {
    SpellRecords weapons, others;
    for (const auto& support : supportsOnShow())
        if (!isVirus(*support))
            (support->damageUnit > 0 ? weapons : others).push_back(support);
    const auto rank = [&](const WK_SpellXML& support) {
        return std::pair(support.name == tactics.killingSupport, support.unlockPrice);
    };
    SpellRecords packed = bestOwned(weapons, 2, rank);
    // The rank below is 0 for all, so reversing the list first makes the stable sort pick the
    // owned support that stands last on show.
    std::ranges::reverse(others);
    for (const auto& support : bestOwned(others, 1, [](const auto&) { return 0; }))
        packed.push_back(support);
    return packed;
}

} // namespace

void Shopper::followGuide() {
    const auto readPages = [this] {
        for (const char* page : {"ScreenTutorialArmy", "ScreenTutorialArmyHD"})
            while (driver_.canPress(page))
                driver_.press(page);
    };
    for (const char* control : {"manageSquad/avail0", "unlockButton", "passiveTab/button", "selectLifespan",
                                "buttonUpgradeLifespan", "selectSpeed", "buttonUpgradeSpeed"}) {
        readPages();
        driver_.press(control);
    }
    readPages();
}

void Shopper::prepare(const Tactics& tactics, int stake) {
    // Needs come first so that stock and investments cannot eat their gold. Packing comes last
    // because purchases change which squads and supports rank best.
    buyWhatIsNeeded(tactics);
    if (tactics.useSupports)
        stockUp(tactics, stake);
    invest();
    equip(tactics);
}

void Shopper::buyWhatIsNeeded(const Tactics& tactics) {
    for (const std::string& name : {tactics.firstSquad, tactics.onlySquad})
        if (const auto squad = world().allSquads.find(name); squad && squad->locked && canAfford(*squad))
            buy(*squad);
    if (const auto squad = world().allSquads.find(tactics.onlySquad))
        while (canAfford(*squad))
            buy(*squad);
    if (const auto support = world().allSpells.find(tactics.killingSupport);
        support && support->locked && canAfford(*support))
        buy(*support);
}

void Shopper::stockUp(const Tactics& tactics, int stake) {
    for (const auto& support : bestSupports(tactics)) {
        const bool needed = support->name == tactics.killingSupport ||
                            (tactics.killingSupport.empty() && tactics.supportKills > 0 && support->damageUnit > 0);
        // With a stake of 1000, a charge may cost up to 80 gold, or 400 when a challenge needs it.
        const double limit = stake * chargeShare * (needed ? 5 : 1);
        // A needed support with no charges is bought even above the limit if the gold suffices;
        // once it has one, the limit holds again.
        while (canAfford(*support) && (nextPrice(*support) <= limit || (needed && charges(*support) == 0)))
            buy(*support);
    }
}

/// Buys the best bargain again and again, and saves up when that one is too dear.
void Shopper::invest() {
    while (true) {
        // The list is rebuilt each round because the last purchase may have changed prices, ranks
        // and locks.
        const std::vector<Wish> all = wishes();
        const auto best = std::ranges::min_element(all, {}, [](const Wish& wish) { return wish.price / wish.appeal; });
        // With 90 gold, a wish of 100 at appeal 4 still beats one of 40 at appeal 1, so nothing is
        // bought.
        if (best == all.end() || best->price > profile().gold)
            return;
        best->buy();
    }
}

std::vector<Shopper::Wish> Shopper::wishes() {
    std::vector<Wish> all;
    for (const auto& [kind, control, appeal] : upgradeTastes)
        if (const Upgrade upgrade(profile(), kind); !upgrade.capped())
            all.push_back({upgrade.goldPrice(), appeal, [this, kind = kind] { buy(kind); }});
    const auto add = [&](const auto& item, double appeal) {
        if (missingRegion(*item).empty() && !isMaxed(*item))
            all.push_back({nextPrice(*item), appeal, [this, item] { buy(*item); }});
    };
    for (const auto& squad : squadsOnShow())
        if (squad->locked)
            add(squad, newSquadAppeal);
    // Locked squads are left out of this ranking, so no squad is wished for both as new and as a
    // level.
    for (const auto& squad : bestSquads({}))
        add(squad, squadLevelAppeal);
    for (const auto& support : supportsOnShow())
        if (support->locked)
            add(support, newSupportAppeal);
    return all;
}

void Shopper::equip(const Tactics& tactics) {
    openTab("squadTab");
    int slot = 0;
    for (const auto& squad : bestSquads(tactics))
        drag(driver_, slotOf(*squad), fmt::format("manageSquad/army{}", slot++));
    openTab("spellTab");
    // Supports fill the slots from army1 on, and army0 is left as it is.
    slot = 1;
    for (const auto& support : bestSupports(tactics))
        drag(driver_, slotOf(*support), fmt::format("manageSpell/army{}", slot++));
}

void Shopper::buy(const WK_SquadXML& squad) {
    // The price is read before the presses, since they change what the next price is.
    invested_ += nextPrice(squad);
    openTab("squadTab");
    driver_.press(slotOf(squad));
    driver_.press(squad.locked ? "info/unlockButton" : "info/upgradeButton");
    confirmAnyDialog(driver_);
}

void Shopper::buy(const WK_SpellXML& support) {
    // Only unlocking counts as invested; a further charge adds 0.
    invested_ += support.locked ? nextPrice(support) : 0;
    openTab("spellTab");
    driver_.press(slotOf(support));
    driver_.press(support.locked ? "info/unlockButton" : "info/buyMoreButton");
    confirmAnyDialog(driver_);
}

void Shopper::buy(UpgradeKind kind) {
    invested_ += Upgrade(profile(), kind).goldPrice();
    openTab("passiveTab");
    driver_.press(
        fmt::format("managePassive/{}", std::ranges::find(upgradeTastes, kind, &UpgradeTaste::kind)->control));
    driver_.press("info/upgradeButton");
}

void Shopper::openTab(const std::string& tab) {
    pressWhenReady(driver_, tab + "/button");
}

} // namespace drive
