/*
 * Fills a panel with the save slots and handles presses on them. Opening a slot records its key in
 * WK_World::savedIndex, then either loads the save and goes on to the mode choice or asks for a
 * name first. Deleting goes through a question, and its answer redraws the slot with the same
 * fillSlot that drew it at the start. If the saves had to be recovered, a pop-up says so.
 */
#include "game/menus/WK_ProfileBar.h"

#include "game/core/WK_GameManager.h"
#include "game/core/WK_PopUp.h"
#include "game/core/WK_Warning.h"
#include "game/core/WK_World.h"
#include "game/core/numbers.h"
#include "game/core/webPages.h"
#include "game/menus/WK_ChooseNameState.h"
#include "game/menus/WK_GameMenuChooser.h"
#include "game/menus/WK_MainMenuState.h"
#include "game/profile/WK_Status.h"
#include "game/profile/saveSlots.h"
#include "platform/overlay/Clip.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr overlay::Glow pressHighlight{0xFFCC00};
constexpr overlay::Glow selectionMark{0x0000FF};

std::string timeOfSave(const saveSlots::Summary& save) {
    return fmt::format("{}/{} {}:{}", save.date, save.month, save.hours, save.minutes);
}

/// Standard error names the file, but a player who started the game from the desktop would see only older or vacant
/// slots and not know why.
void tellOfDamage() {
    using storage::Recovery;
    switch (saveSlots::untoldRecovery()) {
    case Recovery::none:
        return;
    case Recovery::lastGoodCopy:
        WK_PopUp::getInstance().append("Your saved games could not be read, so the last good copy was loaded.");
        return;
    case Recovery::nothing:
        WK_PopUp::getInstance().append("Your saved games could not be read and were put aside");
        return;
    }
}

} // namespace

void WK_ProfileBar::initClip() {
    hangClip("ScreenGameProfiles");
    for (int slot = 0; slot < saveSlots::count; ++slot)
        fillSlot(slot);
    tellOfDamage();
}

void WK_ProfileBar::initListeners() {
    for (int slot = 0; slot < saveSlots::count; ++slot) {
        overlay::Clip& entry = slotClip(slot);
        listeners += entry.onPress.connect([this, slot](auto&) { openSlot(slot); });
        // Clears whichever glow is on, the delete or the selection one, once the pointer leaves.
        listeners += entry.onLeave.connect([&entry](auto&) { entry.filters = {}; });
        listeners += entry.node("closeBut").onPress.connect([this, slot](auto& event) {
            // The bin lies inside the entry, so without this the press would go on to the entry
            // and open the slot as well.
            event.stopPropagation();
            askToDelete(slot);
        });
    }
    listeners += webPages::makerSite.linkFrom(clip2->node("maker/clip"));
    listeners += clip2->node("backButton").onPress.connect([](auto&) {
        world().playClickSound();
        changeTo<WK_MainMenuState>();
    });
}

overlay::Clip& WK_ProfileBar::slotClip(int slot) const {
    return clip2->clip("menuCM/slotLocal" + std::to_string(slot));
}

// Each field is written for a used and an empty slot alike, so nothing of a deleted save stays
// visible when this runs again.
void WK_ProfileBar::fillSlot(int slot) const {
    const auto save = saveSlots::summary(saveSlots::key(slot));
    overlay::Clip& entry = slotClip(slot);
    entry.gotoAndStop(save ? "used" : "empty");
    entry.text("title").setText(save ? save->name : "New Game");
    // A save without gold shows no figure rather than a bare 0.
    entry.text("shield").setText(save && save->gold != 0 ? toText(save->gold) : "");
    entry.text("time").setText(save ? timeOfSave(*save) : "");
    // A vacant grave has nothing to delete, so it shows no bin.
    entry.node("closeBut").visible = save.has_value();

    const int stars = save ? save->totalFinishedTheGame : 0;
    entry.node("starCounter").visible = stars > 0;
    entry.text("starCounter/counter").setText("x " + std::to_string(stars));
}

void WK_ProfileBar::openSlot(int slot) const {
    world().playClickSound();
    slotClip(slot).filters.glow = selectionMark;
    // The key is set before the slot is tested, so an empty slot's key is in place too when the
    // name screen takes over.
    WK_World::savedIndex = saveSlots::key(slot);
    if (saveSlots::summary(WK_World::savedIndex)) {
        world().playerStatus->loadGame(WK_World::savedIndex);
        changeTo<WK_GameMenuChooser>();
    } else {
        changeTo<WK_ChooseNameState>();
    }
}

void WK_ProfileBar::askToDelete(int slot) {
    world().playClickSound();
    slotClip(slot).filters.glow = pressHighlight;
    // The question may outlast the panel, and a weak pointer does not keep the panel alive: the
    // save is deleted in any case, and the redraw is skipped if the panel has gone.
    // shared_from_this needs a shared_ptr owner, which WK_ProfileState provides.
    const std::weak_ptr self = std::static_pointer_cast<WK_ProfileBar>(shared_from_this());
    WK_Warning::showCommand("Delete saved game data,\n\nAre you sure ? ", [self, slot] {
        WK_Status::deleteGame(saveSlots::key(slot));
        if (const auto panel = self.lock())
            panel->fillSlot(slot);
    });
}

} // namespace game
