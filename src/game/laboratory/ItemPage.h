#pragma once

#include "game/core/WK_World.h"
#include "game/data/Unlockable.h"
#include "game/profile/WK_Status.h"
#include "platform/overlay/Clip.h"

namespace game {

/// The laboratory's page of squads or of supports: a list slot for each item of the player's race, and the four
/// equipped slots. The first support is the virus, which is never listed and never leaves its slot. The clip must
/// outlive the page.
class ItemPage {
public:
    using Item = std::shared_ptr<Unlockable>;

    /// One cell of the page, and the item that it shows, if any.
    struct Slot {
        overlay::Clip* clip = nullptr;
        Item item;
    };

    ItemPage(overlay::Clip& clip, const SquadRecords& squads, const SquadRecords& loadout);
    ItemPage(overlay::Clip& clip, const SpellRecords& spells, const SpellRecords& loadout);

    const std::vector<Slot>& listed() const { return listed_; }
    const auto& equipped() const { return equipped_; }
    /// The equipped items in slot order, without gaps.
    template <class Record>
    std::vector<std::shared_ptr<Record>> loadout() const {
        std::vector<std::shared_ptr<Record>> records;
        for (const Slot& slot : equipped_)
            if (slot.item)
                records.push_back(std::static_pointer_cast<Record>(slot.item));
        return records;
    }

    /// What an item still waits for, a line for each heading and name; empty when it can be unlocked.
    std::string missingRequirements(const Unlockable& item) const;
    bool canDrag(const Slot& slot) const;

    /// Redraws the squads' levels, the locked looks and the stars of new items.
    void refresh();
    /// Writes the item's level or charges into every slot that shows it.
    void showLevel(const Unlockable& item) const;
    /// The item has been looked at, and is no longer new.
    void markSeen(Unlockable& item);

    /// Into the first free slot, or says that there is none.
    void equip(const Item& item);
    void unequip(std::size_t index);
    /// Ends a drag from `source` where `icon` is: on an equipped slot, or off them all.
    void drop(const Slot& source, const overlay::Node& icon);

private:
    using Items = std::vector<Item>;
    enum class Kind { squad, spell };

    ItemPage(overlay::Clip& clip, Kind kind, Items items, const Items& loadout);

    std::size_t fixedSlots() const { return kind_ == Kind::spell ? 1 : 0; }
    void giveDefaults(const Unlockable& item) const;
    std::string levelText(const Unlockable& item) const;
    void drawListed(const Slot& slot) const;
    void drawEquipped(std::size_t index) const;
    void fill(std::size_t index, const Item& item);
    void unequip(const Item& item);
    void equipAt(std::size_t index, const Item& item);

    Kind kind_;
    Items items_;
    std::vector<Slot> listed_;
    std::array<Slot, WK_Status::loadoutSize> equipped_;
};

} // namespace game
