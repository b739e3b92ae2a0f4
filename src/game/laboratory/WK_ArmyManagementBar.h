#pragma once

#include "game/core/DropPanel.h"
#include "game/laboratory/ItemPage.h"
#include "game/laboratory/LaboratoryGuide.h"
#include "game/laboratory/Upgrade.h"

#include <functional>

namespace game {

class InfoPanel;
class UpgradePage;
class WK_WorldMapState;

/// The laboratory, where gold buys squads, supports and upgrades and the loadout is chosen. The world map makes it
/// when it is first opened and destroys it with itself; in between it keeps its tab and its selection.
///
/// Purchases change the profile at once, and the equipped slots reach the loadout through the back button. Nothing
/// is saved here.
class WK_ArmyManagementBar : public DropPanel {
public:
    explicit WK_ArmyManagementBar(WK_WorldMapState& currentState);
    ~WK_ArmyManagementBar() override;

    void init() override;
    void update(int elapsedTime) override;
    void destroy() override;
    void show() override;

private:
    enum class Tab { squad, spell, passive };
    static constexpr std::array tabs{Tab::squad, Tab::spell, Tab::passive};

    void initClip() override;
    void initListeners() override;
    /// Wires a control that the guide locks, except while it points at it.
    void onGuardedPress(overlay::Node& control, std::function<void()> handler);
    void onBackButtonClicked();
    void showTutorial();
    void tellGuide(LaboratoryGuide::Cue cue);
    void showAutoLabCheckList(bool pressed = false);

    overlay::Clip& tabClip(Tab tab) const;
    overlay::Clip& pageClip(Tab tab) const;
    void showTab(Tab tab);
    void rearrangeTab();
    /// Each of these redraws a page and the mark on its tab.
    void checkAllSquad();
    void checkAllSpell();
    void checkAllPassive();

    void initSlotListeners(ItemPage& page);
    ItemPage& currentPage() const { return currentTab_ == Tab::spell ? *spells_ : *squads_; }
    void onButtonMouseDown(const ItemPage::Slot& slot);
    void selectEntry(const ItemPage::Slot& slot);
    void showDesc();
    void showRequirements(const Unlockable& item);
    void describeSquad(const std::shared_ptr<WK_SquadXML>& squad);
    void describeSpell(const WK_SpellXML& spell);
    void showPrice(int price, bool maxed);
    void onStageMouseMove(Point pointer);
    void onStageMouseUp();

    /// Runs `buy` if the gold reaches the current price and refuses if not, then redraws what depends on the gold.
    void purchase(const std::function<void()>& buy);
    /// A purchase through one of the info panel's buttons, which sound as soon as the gold is enough.
    void purchaseByButton(const std::function<void()>& buy);
    void unlockClicked();
    void upgradeClicked();
    void buyMoreClicked();
    void buyOneMore(NameCounts& stock);
    void pay();

    void initUpgradeListeners();
    void onPlusClicked(UpgradeKind kind);
    void selectUpgrade(UpgradeKind kind);
    void showPassiveDesc(const Upgrade& upgrade);
    /// Whether a level was added.
    bool buyUpgrade();
    void tellGuideOfUpgrade(bool bought);

    WK_WorldMapState& currentState_;
    WK_Status& status_;
    std::unique_ptr<InfoPanel> info_;
    std::unique_ptr<ItemPage> squads_;
    std::unique_ptr<ItemPage> spells_;
    std::unique_ptr<UpgradePage> upgrades_;
    std::unique_ptr<LaboratoryGuide> guide_;

    Tab currentTab_ = Tab::squad;
    /// The selected squad or support, or the selected upgrade, and what its next purchase costs.
    ItemPage::Item currentItem_;
    UpgradeKind currentUpgrade_ = UpgradeKind::lifeSpan;
    int currentPrice_ = 0;

    const ItemPage::Slot* selectedSlot_ = nullptr;
    Handle onSelectionLeft_;
    /// Set while the press on a slot whose item can be dragged goes on. The icon comes with the first move.
    const ItemPage::Slot* dragSource_ = nullptr;
    std::shared_ptr<overlay::Clip> tempClip_;
};

} // namespace game
