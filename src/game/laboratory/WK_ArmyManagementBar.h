#pragma once

#include "game/core/WK_MenuBar.h"
#include "game/laboratory/Upgrade.h"

#include <functional>
#include <optional>

namespace platform::overlay {
class Node;
}

namespace game {

class InfoPanel;
class ItemPage;
class LaboratoryGuide;
class UpgradePage;
class WK_WorldMapState;
struct WK_SpellXML;
struct WK_SquadXML;

/// The laboratory, where gold buys squads, supports and upgrades and the loadout is chosen. The world map makes it
/// when it is first opened and destroys it with itself; in between it keeps its tab and its selection.
///
/// Purchases change the profile at once, and the equipped slots reach the loadout through the back button. Nothing
/// is saved here.
class WK_ArmyManagementBar : public WK_MenuBar {
public:
    explicit WK_ArmyManagementBar(WK_WorldMapState& currentState);
    ~WK_ArmyManagementBar() override;

    void init() override;
    void update(int elapsedTime) override;
    void destroy() override;
    void show() override;
    void hide() override;

private:
    enum class Tab { squad, spell, passive };

    void initClip() override;
    void addToRoot() override;
    void initListeners() override;
    /// Wires a control that the guide locks, except while it points at it.
    void onGuardedPress(overlay::Node& control, std::function<void()> handler);
    void onBackButtonClicked();
    void showTutorial();
    void showAutoLabCheckList(bool pressed = false);

    overlay::Clip& tabClip(Tab tab) const;
    void showTab(Tab tab);
    void rearrangeTab();
    void checkAllSquad();
    void checkAllSpell();
    void checkAllPassive();

    void initSlotListeners(ItemPage& page);
    /// Null on the Upgrades tab.
    ItemPage* currentPage() const;
    void onButtonMouseDown(overlay::Clip& slot);
    void selectEntry(overlay::Clip& slot);
    void showDesc();
    void describeSquad(const std::shared_ptr<WK_SquadXML>& squad);
    void describeSpell(const WK_SpellXML& spell);
    void showPrice(int price);
    void showMaxed();
    void onStageMouseMove(Point pointer);
    void onStageMouseUp();

    /// Runs `buy` if the gold reaches the current price and refuses if not, then redraws what depends on the gold.
    void purchase(const std::function<void()>& buy);
    void unlockClicked();
    void upgradeClicked();
    void buyMoreClicked();

    void initUpgradeListeners();
    void onPassiveMouseClick(UpgradeKind kind);
    void selectUpgrade(UpgradeKind kind);
    void showPassiveDesc(const Upgrade& upgrade);
    void checkUpgradesMax(const Upgrade& upgrade);
    void buyUpgrade();

    WK_WorldMapState& currentState_;
    WK_Status& status_;
    std::unique_ptr<InfoPanel> info_;
    std::unique_ptr<ItemPage> squads_;
    std::unique_ptr<ItemPage> spells_;
    std::unique_ptr<UpgradePage> upgrades_;
    std::unique_ptr<LaboratoryGuide> guide_;

    Tab currentTab_ = Tab::squad;
    /// The selected squad or support, or the selected upgrade, and what its next purchase costs.
    std::string currentName_;
    std::optional<UpgradeKind> currentUpgrade_;
    int currentPrice_ = 0;

    /// The slot that was selected last, and the last one pressed whose item can be equipped.
    overlay::Clip* selectedSlot_ = nullptr;
    overlay::Clip* prevButton_ = nullptr;
    /// The press on `prevButton_` goes on, so a move starts to drag `tempClip_` from it.
    bool mouseDown_ = false;
    std::shared_ptr<overlay::Clip> tempClip_;
};

} // namespace game
