/*
 * Draws one page of squads or supports and moves items in and out of the equipped slots. Both
 * public constructors turn their typed records into plain items and pass on a kind, which decides
 * the texts and whether slot 0 is fixed. Equipping, removing and dropping all end in fill(), which
 * changes the item, the icon and the labels of a slot together, so equipped_ and the screen agree.
 * Levels and charges are read from the player's status, where giveDefaults first makes sure of an
 * entry.
 */
#include "game/laboratory/ItemPage.h"

#include "game/core/WK_Warning.h"
#include "game/core/numbers.h"
#include "game/data/WK_SpellXML.h"
#include "game/data/WK_SquadXML.h"
#include "game/laboratory/InfoPanel.h"
#include "game/laboratory/itemTerms.h"

namespace game {
namespace {

constexpr std::size_t listSize = 15;
constexpr double barredAlpha = 0.5;

// A slot without an item, or with an icon class that yields no clip, is left with an empty holder.
void showIcon(const ItemPage::Slot& slot) {
    overlay::Clip& holder = slot.clip->clip("placeHolder");
    holder.removeChildren();
    if (const auto icon = slot.item ? overlay::Clip::create(slot.item->iconClass) : nullptr) {
        holder.addChild(icon);
        putOnTheMiddle(*icon, *slot.clip);
    }
}

void addStar(overlay::Clip& slot) {
    const auto star = overlay::Clip::create("NewStar");
    star->name = "star";
    slot.addChild(star);
}

} // namespace

ItemPage::ItemPage(overlay::Clip& clip, const SquadRecords& squads, const SquadRecords& loadout)
    : ItemPage(clip, Kind::squad, {squads.begin(), squads.end()}, {loadout.begin(), loadout.end()}) {}

ItemPage::ItemPage(overlay::Clip& clip, const SpellRecords& spells, const SpellRecords& loadout)
    : ItemPage(clip, Kind::spell, {spells.begin(), spells.end()}, {loadout.begin(), loadout.end()}) {}

ItemPage::ItemPage(overlay::Clip& clip, Kind kind, Items items, const Items& loadout)
    : kind_(kind), items_(std::move(items)) {
    for (std::size_t i = 0; i < fixedSlots() + listSize; ++i) {
        overlay::Clip& slot = clip.clip("avail" + std::to_string(i));
        // On the support page slot 0 stays hidden: with 6 supports, avail1 to avail5 show, and
        // listed_[0] belongs to avail1. Clips beyond the last item are hidden too.
        slot.visible = i >= fixedSlots() && i < items_.size();
        if (slot.visible) {
            // Comes before levelText, which reads the entries that this creates.
            giveDefaults(*items_[i]);
            showIcon(listed_.emplace_back(Slot{&slot, items_[i]}));
            if (kind_ == Kind::spell)
                slot.text("level").setText(" " + levelText(*items_[i]));
        }
    }
    for (std::size_t i = 0; i < equipped_.size(); ++i) {
        equipped_[i].clip = &clip.clip("army" + std::to_string(i));
        // A harder replay locks the squads again.
        const bool usable = i < loadout.size() && (i < fixedSlots() || !loadout[i]->locked);
        // Filling with null is deliberate: it draws the empty look, with no icon, no level and no
        // remove button.
        fill(i, usable ? loadout[i] : nullptr);
    }
}

// try_emplace leaves an existing entry alone, so this can run again for the same item without
// resetting progress. New items start at level 1, with 0 experience or charges.
void ItemPage::giveDefaults(const Unlockable& item) const {
    WK_Status& status = *world().playerStatus;
    const bool squad = kind_ == Kind::squad;
    (squad ? status.unitLevelList : status.spellLevelList).try_emplace(item.name, 1);
    (squad ? status.unitExpList : status.spellQuantity).try_emplace(item.name, 0);
}

std::string ItemPage::levelText(const Unlockable& item) const {
    const WK_Status& status = *world().playerStatus;
    return kind_ == Kind::squad ? "Lv " + toText(status.unitLevelList.get(item.name))
                                : toText(status.spellQuantity.get(item.name));
}

std::string ItemPage::missingRequirements(const Unlockable& item) const {
    std::string missing;
    // Searches from the back, so the last of several items with the same name decides. A
    // requirement that matches no item on this page counts as met.
    const auto prerequisite = std::find_if(items_.rbegin(), items_.rend(),
                                           [&](const Item& other) { return other->name == item.requirement; });
    if (prerequisite != items_.rend() && (*prerequisite)->locked)
        missing += "Requires\n" + item.requirement + "\n";
    if (const std::string region = missingRegion(item); !region.empty())
        missing += "Complete\n" + region;
    return missing;
}

// The fixed support is recognised by its address, so pass a slot from equipped() or listed() by
// reference; a copy of it would count as draggable.
bool ItemPage::canDrag(const Slot& slot) const {
    return slot.item && !slot.item->locked && !(kind_ == Kind::spell && &slot == &equipped_.front());
}

void ItemPage::refresh() {
    for (const Slot& slot : listed_)
        drawListed(slot);
}

void ItemPage::showLevel(const Unlockable& item) const {
    for (const Slot& slot : listed_)
        if (slot.item.get() == &item)
            slot.clip->text("level").setText(levelText(item));
    for (std::size_t i = 0; i < equipped_.size(); ++i)
        drawEquipped(i);
}

void ItemPage::drawListed(const Slot& slot) const {
    const Unlockable& item = *slot.item;
    overlay::Clip& clip = *slot.clip;
    // refresh() runs this repeatedly, so the search for a star keeps a second one from being
    // added.
    if (item.newItem && !clip.find("star"))
        addStar(clip);
    if (kind_ == Kind::squad)
        clip.text("level").setText(levelText(item));

    // A locked item with something missing is half faded and reads "Locked"; one with nothing
    // missing is at full strength and reads "Available". Both are blacked out, and unlocking
    // removes the filter.
    const bool barred = item.locked && !missingRequirements(item).empty();
    clip.alpha = barred ? barredAlpha : 1;
    clip.text("stat").setText(barred ? "Locked" : item.locked ? "Available" : "");
    clip.clip("placeHolder").filters.colours =
        item.locked ? std::optional(overlay::ColourMatrix::solid(0x000000)) : std::nullopt;
}

void ItemPage::drawEquipped(std::size_t index) const {
    const auto& [clip, item] = equipped_[index];
    // The fixed slot shows neither a remove button nor a level, although it holds an item.
    const bool removable = item && index >= fixedSlots();
    clip->node("remove").visible = removable;
    clip->text("level").setText(removable ? levelText(*item) : "");
}

void ItemPage::markSeen(Unlockable& item) {
    // Cleared along with the star, or the next refresh would add the star again.
    item.newItem = 0;
    for (const Slot& slot : listed_)
        if (overlay::Clip* star = slot.clip->find("star"); star && slot.item.get() == &item)
            star->removeFromParent();
}

void ItemPage::fill(std::size_t index, const Item& item) {
    if (item)
        giveDefaults(*item);
    equipped_[index].item = item;
    showIcon(equipped_[index]);
    drawEquipped(index);
}

void ItemPage::equip(const Item& item) {
    // Taking the item out first keeps it from standing in two slots. It also frees its own slot,
    // so equipping an item that is already in a full row puts it back instead of giving the
    // warning.
    unequip(item);
    const auto free = std::ranges::find(equipped_, nullptr, &Slot::item);
    if (free == equipped_.end())
        WK_Warning::show("Slot full\nClick and Drag to equip");
    else
        equipAt(free - equipped_.begin(), item);
}

// Whatever the target slot held is replaced and leaves the loadout; nothing is swapped back to the
// slot that the item came from.
void ItemPage::equipAt(std::size_t index, const Item& item) {
    unequip(item);
    fill(index, item);
    world().playEquipSound();
}

void ItemPage::unequip(std::size_t index) {
    if (index >= fixedSlots())
        fill(index, nullptr);
}

void ItemPage::unequip(const Item& item) {
    for (std::size_t i = 0; i < equipped_.size(); ++i)
        if (equipped_[i].item == item)
            unequip(i);
}

void ItemPage::drop(const Slot& source, const overlay::Node& icon) {
    // A copy, not a reference: the source may be an equipped slot, whose item becomes null as soon
    // as unequip empties it, before the item is put in its new place.
    const Item item = source.item;
    const auto target = std::ranges::find_if(equipped_, [&](const Slot& slot) { return slot.clip->overlaps(icon); });
    const std::size_t index = target - equipped_.begin();
    // When the icon is over no slot, index equals equipped_.size() and passes on to the tests
    // below. On the squad page there are no fixed slots, so this branch is never taken.
    if (index < fixedSlots()) {
        WK_Warning::show("Default cannot be changed");
    } else if (target != equipped_.end()) {
        equipAt(index, item);
    } else if (std::ranges::find(equipped_, source.clip, &Slot::clip) != equipped_.end()) {
        // The item came from an equipped slot and was dropped off them all, which removes it. One
        // dragged from the list and dropped there changes nothing.
        unequip(item);
        world().playEquipSound();
    }
}

} // namespace game
