/*
 * Turns presses on the buy buttons into changes of the profile: gold goes down, and a lock, a
 * count or an upgrade level changes. All of them go through purchase, which compares the gold with
 * currentPrice_, the price set when the selection was last described. A buying step pays first and
 * describes the item again afterwards, which sets the price of the next purchase. The guide is
 * told the outcome once the purchase is over.
 */
#include "game/core/WK_Warning.h"
#include "game/data/WK_SpellXML.h"
#include "game/laboratory/InfoPanel.h"
#include "game/laboratory/UpgradePage.h"
#include "game/laboratory/WK_ArmyManagementBar.h"
#include "game/laboratory/itemTerms.h"

namespace game {

// The buying step runs before this returns, so callers may pass lambdas that write to their local
// variables. Gold equal to the price is enough. The pages are redrawn after a refusal too.
void WK_ArmyManagementBar::purchase(const std::function<void()>& buy) {
    if (status_.gold < currentPrice_) {
        world().playDenySound();
        WK_Warning::show("You don't have enough gold");
    } else {
        buy();
    }
    checkAllSquad();
    checkAllSpell();
    checkAllPassive();
}

void WK_ArmyManagementBar::purchaseByButton(const std::function<void()>& buy) {
    purchase([&] {
        world().playBuySound();
        buy();
    });
}

// Must run before the item is described again, because that replaces currentPrice_. If a step
// costs 350 and the next one 700, paying late would take 700.
void WK_ArmyManagementBar::pay() {
    status_.gold -= currentPrice_;
}

void WK_ArmyManagementBar::unlockClicked() {
    purchaseByButton([this] {
        // An item that is already unlocked is neither charged nor equipped again.
        if (!currentItem_->locked)
            return;
        pay();
        // Cleared before showDesc, which would otherwise draw the item as locked and offer the
        // unlock button again.
        currentItem_->locked = 0;
        // A support comes with its first charge.
        if (currentTab_ == Tab::spell)
            ++status_.spellQuantity[currentItem_->name];
        showDesc();
        if (currentTab_ == Tab::spell)
            info_->buyMoreButton.visible = !isMaxed(static_cast<const WK_SpellXML&>(*currentItem_));
        currentPage().showLevel(*currentItem_);
        currentPage().equip(currentItem_);
    });
    tellGuide(LaboratoryGuide::Cue::unlock);
}

void WK_ArmyManagementBar::upgradeClicked() {
    if (currentTab_ == Tab::passive) {
        // Stays false when the gold is short or the cap is reached, and either one makes the guide
        // give up its wait.
        bool bought = false;
        purchaseByButton([&] { bought = buyUpgrade(); });
        tellGuideOfUpgrade(bought);
    } else {
        // On the squads' tab the same button adds one to the squad's count in unitLevelList.
        purchaseByButton([this] { buyOneMore(status_.unitLevelList); });
    }
}

void WK_ArmyManagementBar::buyMoreClicked() {
    purchaseByButton([this] {
        // A support at its cap sells no charge, whatever the price reads.
        if (const auto& spell = static_cast<const WK_SpellXML&>(*currentItem_); charges(spell) >= spell.maxQuantity) {
            info_->buyMoreButton.visible = false;
            return;
        }
        buyOneMore(status_.spellQuantity);
    });
}

// Serves squads and supports alike: the caller picks the table, and the item's name is the key.
void WK_ArmyManagementBar::buyOneMore(NameCounts& stock) {
    pay();
    ++stock[currentItem_->name];
    showDesc();
    currentPage().showLevel(*currentItem_);
}

void WK_ArmyManagementBar::initUpgradeListeners() {
    for (const UpgradeKind kind : gradedUpgrades) {
        onGuardedPress(upgrades_->entry(kind), [this, kind] { selectUpgrade(kind); });
        onGuardedPress(upgrades_->plusButton(kind), [this, kind] { onPlusClicked(kind); });
    }
    for (const UpgradeKind kind : oneOffUpgrades)
        onGuardedPress(upgrades_->entry(kind), [this, kind] { selectUpgrade(kind); });
}

void WK_ArmyManagementBar::onPlusClicked(UpgradeKind kind) {
    // Read before selectUpgrade, which arms the button itself. Read afterwards, it would be true
    // on the first press, and that press would already buy.
    const bool armed = upgrades_->isArmed(kind);
    // Also brings currentPrice_ up to date for the purchase below.
    selectUpgrade(kind);
    if (armed) {
        bool bought = false;
        purchase([&] { bought = buyUpgrade(); });
        tellGuideOfUpgrade(bought);
    }
}

void WK_ArmyManagementBar::selectUpgrade(UpgradeKind kind) {
    // Set before the guide is told anything, because tellGuideOfUpgrade picks the cue from it.
    currentUpgrade_ = kind;
    upgrades_->select(kind);
    info_->clearDesc();
    const Upgrade upgrade(status_, kind);
    showPassiveDesc(upgrade);
    // A capped upgrade has no plus button, and the guide must not wait for one.
    if (upgrade.capped())
        tellGuideOfUpgrade(false);
}

// Sets the price that the next purchase checks and takes, so it has to run after each change of
// selection or level.
void WK_ArmyManagementBar::showPassiveDesc(const Upgrade& upgrade) {
    // A graded upgrade keeps the price of the step beyond its cap; a complete item costs nothing more.
    currentPrice_ = upgrade.graded() || !upgrade.capped() ? upgrade.goldPrice() : 0;
    if (upgrade.graded())
        info_->showPassiveDesc(upgrade, currentPrice_);
    else
        info_->showItemDesc(upgrade, currentPrice_, UpgradePage::pictureClass(upgrade.kind()));
    info_->upgradeButton.visible = !upgrade.capped();
}

bool WK_ArmyManagementBar::buyUpgrade() {
    const Upgrade upgrade(status_, currentUpgrade_);
    if (upgrade.capped()) {
        // Only a graded upgrade refuses aloud; a complete item is just not for sale.
        if (upgrade.graded())
            world().playDenySound();
        info_->upgradeButton.visible = false;
        return false;
    }
    pay();
    upgrade.raise();
    // The same view serves again, since it reads the raised level from the profile.
    showPassiveDesc(upgrade);
    if (upgrade.graded()) {
        world().playBuySound();
        // The button stays until the cap is met by a press or a new selection.
        info_->upgradeButton.visible = true;
    }
    return true;
}

void WK_ArmyManagementBar::tellGuideOfUpgrade(bool bought) {
    using Cue = LaboratoryGuide::Cue;
    const Cue cue = currentUpgrade_ == UpgradeKind::lifeSpan ? Cue::lifeSpan
                    : currentUpgrade_ == UpgradeKind::speed  ? Cue::speed
                                                             : Cue::none;
    // Only lifespan and speed have steps in the guide; buying another upgrade tells it nothing.
    if (!guide_ || cue == Cue::none)
        return;
    if (bought)
        guide_->notify(cue);
    else
        guide_->refuse(cue);
}

} // namespace game
