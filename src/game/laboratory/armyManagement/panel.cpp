/*
 * Builds the laboratory's panel, wires its controls and switches between its three tabs. The clip
 * and the pages come first, then the listeners, which refer to them, and then the first drawing of
 * pages and marks. Presses that the guide may lock pass through onGuardedPress, which asks the
 * guide at the moment of the press. The current tab decides which page the selection and purchase
 * methods work on. The panel stays alive between openings, so show redraws what may have gone
 * stale, and the back button hands the equipped slots to the world.
 */
#include "game/core/numbers.h"
#include "game/data/WK_SpellXML.h"
#include "game/data/WK_SquadXML.h"
#include "game/laboratory/InfoPanel.h"
#include "game/laboratory/UpgradePage.h"
#include "game/laboratory/WK_ArmyManagementBar.h"
#include "game/laboratory/itemTerms.h"
#include "game/worldmap/WK_WorldMapState.h"
#include "platform/overlay/Stage.h"

namespace game {
namespace {

struct TabParts {
    std::string_view tab;
    std::string_view page;
    std::string_view title;
};

// In the order of Tab, whose value is the index in tabClip and pageClip.
constexpr std::array tabParts{
    TabParts{"menuCM/squadTab", "menuCM/manageSquad", "Zombies"},
    TabParts{"menuCM/spellTab", "menuCM/manageSpell", "Supports"},
    TabParts{"menuCM/passiveTab", "menuCM/managePassive", "Upgrades"},
};

constexpr std::string_view checkBox = "menuCM/checkAutoShowLab";
// Frame numbers, which start at 1.
enum CheckBoxFrame { boxClear = 1, boxPressed, boxSet };
enum TabFrame { tabNormal = 1, tabLit };

// Record must be the type of the items on the page, because the cast is not checked: WK_SquadXML
// for squads, WK_SpellXML for supports.
template <class Record>
bool anyRaisesTabMark(const ItemPage& page) {
    return std::ranges::any_of(page.listed(), [](const ItemPage::Slot& slot) {
        return raisesTabMark(static_cast<const Record&>(*slot.item));
    });
}

} // namespace

WK_ArmyManagementBar::WK_ArmyManagementBar(WK_WorldMapState& currentState)
    : currentState_(currentState), status_(*world().playerStatus) {}

// Defined here, where InfoPanel and UpgradePage are complete types. The header only declares them,
// and a unique_ptr cannot delete an incomplete type.
WK_ArmyManagementBar::~WK_ArmyManagementBar() = default;

void WK_ArmyManagementBar::init() {
    // The checks below use the pages and the info panel, so these must have been made by the time
    // this returns.
    DropPanel::init();
    checkAllPassive();
    checkAllSquad();
    checkAllSpell();
    showAutoLabCheckList();
    // Comes last, because it selects an entry and fills the info panel from it.
    showTab(Tab::squad);
}

void WK_ArmyManagementBar::initClip() {
    hangClip("ScreenArmyManagement");
    clip2->gotoAndStop(WK_World::iPhone5 ? 2 : 1);
    clip2->text("menuTM/screenTitle").setText("Laboratory");
    for (const TabParts& parts : tabParts) {
        const overlay::Clip& tab = clip2->clip(parts.tab);
        tab.text("title").setText(parts.title);
        // The star is hung once. From then on the checkAll methods show or hide the placeholder
        // that holds it.
        tab.clip("placeHolder").addChild(overlay::Clip::create("NewStar"));
    }

    WK_World& game = world();
    info_ = std::make_unique<InfoPanel>(clip2->clip("menuCM/info"));
    squads_ = std::make_unique<ItemPage>(pageClip(Tab::squad), *game.getSquadList(game.playerRace), game.playerSquad);
    spells_ = std::make_unique<ItemPage>(pageClip(Tab::spell), *game.getSpellList(game.playerRace), game.playerSpell);
    upgrades_ = std::make_unique<UpgradePage>(pageClip(Tab::passive), status_);
}

// Needs the info panel and the pages from initClip, since it connects to their controls.
void WK_ArmyManagementBar::initListeners() {
    onGuardedPress(clip2->node("backButton"), [this] { onBackButtonClicked(); });
    listeners += onHidden.connect([this] { currentState_.screenMapMenu->visible = true; });
    listeners += overlay::stage().onMove.connect([this](auto& event) { onStageMouseMove(event.position); });
    listeners += overlay::stage().onRelease.connect([this](auto&) { onStageMouseUp(); });
    for (const Tab tab : tabs)
        onGuardedPress(tabClip(tab).node("button"), [this, tab] { showTab(tab); });

    listeners += clip2->node(checkBox).onPress.connect([this](auto&) {
        status_.autoShowLabChecked = !status_.autoShowLabChecked;
        showAutoLabCheckList(true);
    });
    // Takes away the pressed look once the pointer has left the box.
    listeners += clip2->node(checkBox).onLeave.connect([this](auto&) { showAutoLabCheckList(); });

    listeners += info_->upgradeButton.onPress.connect([this](auto&) { upgradeClicked(); });
    listeners += info_->unlockButton.onPress.connect([this](auto&) { unlockClicked(); });
    listeners += info_->buyMoreButton.onPress.connect([this](auto&) { buyMoreClicked(); });
    initSlotListeners(*squads_);
    initSlotListeners(*spells_);
    initUpgradeListeners();
}

void WK_ArmyManagementBar::onGuardedPress(overlay::Node& control, std::function<void()> handler) {
    // The guide is looked up at each press and not when the control is wired, because show makes
    // it later. The control is held by reference and must outlive the connection.
    listeners += control.onPress.connect([this, &control, handler = std::move(handler)](auto&) {
        if (!guide_ || guide_->allows(control))
            handler();
    });
}

void WK_ArmyManagementBar::update(int elapsedTime) {
    info_->update(elapsedTime);
    clip2->text("currentShield/orbs").setText(toText(status_.gold));
}

void WK_ArmyManagementBar::destroy() {
    DropPanel::destroy();
    guide_.reset();
    // The dragged icon hangs on the front menu layer and not in the panel's clip, so it has to be
    // taken down separately if the panel goes away in the middle of a drag.
    info_.reset();
    if (const auto icon = std::exchange(tempClip_, nullptr))
        icon->removeFromParent();
}

void WK_ArmyManagementBar::show() {
    DropPanel::show();
    showTutorial();
    checkAllSquad();
    checkAllSpell();
}

void WK_ArmyManagementBar::onBackButtonClicked() {
    world().playClickSound();
    // Until this point the equipped slots live only in the pages. Leaving the panel without these
    // two lines would lose the player's choice.
    world().playerSquad = squads_->loadout<WK_SquadXML>();
    world().playerSpell = spells_->loadout<WK_SpellXML>();
    currentState_.hideArmyManagement();
}

void WK_ArmyManagementBar::showTutorial() {
    if (status_.armyTutorialDone != 0)
        return;
    // Marked as done when the guide starts, not when it ends, so a guide that is cut short does
    // not come back.
    status_.armyTutorialDone = 1;
    // When the guide ends, an armed plus button is disarmed, so the next press on it selects and
    // does not buy.
    guide_ = std::make_unique<LaboratoryGuide>(*clip2, [this] { upgrades_->disarm(); });
}

void WK_ArmyManagementBar::tellGuide(LaboratoryGuide::Cue cue) {
    if (guide_)
        guide_->notify(cue);
}

void WK_ArmyManagementBar::showAutoLabCheckList(bool pressed) {
    // A set box wins over a press: pressing a clear box shows it set at once, and pressing a set
    // one shows the pressed frame until the pointer leaves.
    clip2->clip(checkBox).gotoAndStop(status_.autoShowLabChecked ? boxSet : pressed ? boxPressed : boxClear);
}

overlay::Clip& WK_ArmyManagementBar::tabClip(Tab tab) const {
    return clip2->clip(tabParts[static_cast<std::size_t>(tab)].tab);
}

overlay::Clip& WK_ArmyManagementBar::pageClip(Tab tab) const {
    return clip2->clip(tabParts[static_cast<std::size_t>(tab)].page);
}

void WK_ArmyManagementBar::showTab(Tab tab) {
    // Set first, because rearrangeTab and currentPage both read it.
    currentTab_ = tab;
    rearrangeTab();
    world().playClickSound();
    if (tab == Tab::passive) {
        selectUpgrade(UpgradeKind::lifeSpan);
        tellGuide(LaboratoryGuide::Cue::upgradesTab);
    } else {
        // The page must list at least one item, since front() of an empty list is undefined.
        selectEntry(currentPage().listed().front());
    }
}

void WK_ArmyManagementBar::rearrangeTab() {
    for (const Tab tab : tabs) {
        const bool shown = tab == currentTab_;
        pageClip(tab).visible = shown;
        tabClip(tab).clip("button").gotoAndStop(shown ? tabLit : tabNormal);
        tabClip(tab).node("lineOnly").visible = !shown;
    }
    // Adding a tab again brings it to the front, so the current one is added last. With the
    // supports shown, the order from back to front is upgrades, squads, supports.
    for (const Tab tab : {Tab::passive, Tab::spell, Tab::squad, currentTab_})
        clip2->clip("menuCM").addChild(tabClip(tab).shared());
}

void WK_ArmyManagementBar::checkAllSquad() {
    squads_->refresh();
    tabClip(Tab::squad).node("placeHolder").visible = anyRaisesTabMark<WK_SquadXML>(*squads_);
}

void WK_ArmyManagementBar::checkAllSpell() {
    spells_->refresh();
    tabClip(Tab::spell).node("placeHolder").visible = anyRaisesTabMark<WK_SpellXML>(*spells_);
}

// More than a redraw: it also recomputes the profile's bonuses.
void WK_ArmyManagementBar::checkAllPassive() {
    upgrades_->refresh();
    tabClip(Tab::passive).node("placeHolder").visible = upgrades_->anyAffordable();
    status_.resetBonus();
    status_.calculateBonus();
}

} // namespace game
