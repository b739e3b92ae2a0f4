/*
 * Handles the selection of squads and supports, their description in the info panel, and dragging.
 * A press on a slot selects it, describes its item and may make it the source of a drag; the
 * stage's move and release events then carry the drag on and end it. Describing an item also sets
 * currentPrice_, so what the panel shows and what a purchase takes stay together. An empty slot
 * can be selected as well, and leaves the panel cleared.
 */
#include "game/core/WK_NativeOverlay.h"
#include "game/core/numbers.h"
#include "game/data/WK_SpellXML.h"
#include "game/data/WK_SquadXML.h"
#include "game/laboratory/InfoPanel.h"
#include "game/laboratory/WK_ArmyManagementBar.h"
#include "game/laboratory/itemTerms.h"

namespace game {
namespace {

constexpr overlay::Glow selectionGlow{0x64FF00};

} // namespace

void WK_ArmyManagementBar::initSlotListeners(ItemPage& page) {
    // The handlers keep references to the slots, so the page must not move or replace its slots
    // while the listeners live.
    for (const ItemPage::Slot& slot : page.listed())
        onGuardedPress(*slot.clip, [this, &slot] { onButtonMouseDown(slot); });
    // Goes by index because unequip takes the position of the slot.
    for (std::size_t i = 0; i < page.equipped().size(); ++i) {
        const ItemPage::Slot& slot = page.equipped()[i];
        listeners += slot.clip->onPress.connect([this, &slot](auto&) { onButtonMouseDown(slot); });
        // The press goes on to the slot, which is empty by then and so clears the info panel.
        listeners += slot.clip->node("remove").onPress.connect([&page, i](auto&) {
            page.unequip(i);
            world().playClickSound();
        });
    }
}

void WK_ArmyManagementBar::onButtonMouseDown(const ItemPage::Slot& slot) {
    // Comes before the leave handler is connected below, because selectEntry cancels the previous
    // one.
    selectEntry(slot);
    dragSource_ = currentPage().canDrag(slot) ? &slot : nullptr;
    // Only an item that can be equipped keeps its glow once the pointer has left.
    if (!slot.item || slot.item->locked)
        onSelectionLeft_ = slot.clip->onLeave.connect([&slot](auto&) { slot.clip->filters.glow.reset(); });
    // Compares addresses, so only the first slot in the squads' list gives the cue, and not an
    // equipped slot with the same squad.
    if (&slot == &squads_->listed().front())
        tellGuide(LaboratoryGuide::Cue::firstSquad);
}

void WK_ArmyManagementBar::selectEntry(const ItemPage::Slot& slot) {
    if (selectedSlot_)
        selectedSlot_->clip->filters.glow.reset();
    selectedSlot_ = &slot;
    slot.clip->filters.glow = selectionGlow;
    // Without this, a slot that was pressed while locked would still lose its glow on leaving
    // after its item was unlocked and selected again.
    onSelectionLeft_.cancel();
    currentItem_ = slot.item;
    showDesc();
}

void WK_ArmyManagementBar::showDesc() {
    info_->clearDesc();
    if (!currentItem_)
        return;
    info_->itemName.setText(currentItem_->name);
    if (currentItem_->locked) {
        // Runs before the item is described, because describeSpell looks at whether a requirement
        // is shown.
        showRequirements(*currentItem_);
        info_->showQuestionMark();
    }
    if (currentTab_ == Tab::squad)
        describeSquad(std::static_pointer_cast<WK_SquadXML>(currentItem_));
    else
        describeSpell(static_cast<const WK_SpellXML&>(*currentItem_));
    currentPage().markSeen(*currentItem_);
}

void WK_ArmyManagementBar::showRequirements(const Unlockable& item) {
    const std::string missing = currentPage().missingRequirements(item);
    // Either the missing requirements or the unlock button is visible, never both.
    info_->requirement.setText(missing);
    info_->requirement.visible = !missing.empty();
    info_->unlockButton.visible = missing.empty();
}

void WK_ArmyManagementBar::describeSquad(const std::shared_ptr<WK_SquadXML>& squad) {
    // Comes before the level is read, so that the text, the cells and the price all follow from
    // the squad's state after it.
    levelUp(*squad);
    const int level = squadLevel(*squad);
    info_->level.setText((level < squad->maxLevel ? "lv " : "Lv ") + toText(level));
    info_->description.setHtml(squad->description + "<font color='#FF0000'>\nSpecial: " + squad->specialDescription +
                               "</font>");
    info_->showCells(getSquadDesc(*squad, level));
    showPrice(nextPrice(*squad), isMaxed(*squad));
    if (!squad->locked) {
        info_->upgradeButton.visible = !isMaxed(*squad);
        info_->showSquadDisplay(squad);
    }
}

void WK_ArmyManagementBar::describeSpell(const WK_SpellXML& spell) {
    // A support with no entry in the list counts as level 1.
    const int level = status_.spellLevelList.get(spell.name, 1);
    info_->description.setText(spell.description);
    if (!isVirus(spell)) {
        info_->level.setText(toText(charges(spell)));
        info_->showCells(getSpellDesc(spell, level));
    }
    showPrice(nextPrice(spell), isMaxed(spell));
    if (!spell.locked) {
        info_->buyMoreButton.visible = !isMaxed(spell) && level < spell.maxLevel;
        info_->showPicture(spell.iconClass);
    } else if (info_->requirement.visible) {
        // While requirements are missing there is no unlock button, so the price written by
        // showPrice is taken away again.
        info_->price.setText("");
    }
}

// Sets the amount to be charged together with the text. A maxed item costs 0, whatever price was
// passed in.
void WK_ArmyManagementBar::showPrice(int price, bool maxed) {
    currentPrice_ = maxed ? 0 : price;
    info_->price.setText(maxed ? "MAXED" : toText(price));
}

void WK_ArmyManagementBar::onStageMouseMove(Point pointer) {
    if (!dragSource_)
        return;
    // Made at the first move, so a plain click never creates an icon and its release drops
    // nothing.
    if (!tempClip_) {
        tempClip_ = overlay::Clip::create(dragSource_->item->iconClass);
        if (!tempClip_)
            return;
        tempClip_->setScale(WK_World::stageScale);
        // Keeps the icon under the pointer from catching the pointer's events itself.
        tempClip_->setInteractive(false);
        WK_NativeOverlay::layerFrontMenu->addChild(tempClip_);
    }
    // Centres the icon on the pointer in the layer's coordinates: pointer x 300, width 40 and
    // offset 10 give 270.
    tempClip_->moveTo({pointer.x - tempClip_->width() / 2 - WK_World::stageOffsetX,
                       pointer.y - tempClip_->height() / 2 - WK_World::stageOffsetY});
}

void WK_ArmyManagementBar::onStageMouseUp() {
    // Cleared on every release, wherever it happens, so that later moves do not start a drag.
    const ItemPage::Slot* source = std::exchange(dragSource_, nullptr);
    if (const auto icon = std::exchange(tempClip_, nullptr)) {
        // The source is not null here, since an icon is made only while there is one. The drop
        // comes before the removal, while the icon is still in place on its layer.
        currentPage().drop(*source, *icon);
        icon->removeFromParent();
    }
}

} // namespace game
