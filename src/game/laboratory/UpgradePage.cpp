/*
 * Draws the state of the upgrades on the laboratory's page and keeps track of which plus button is
 * armed. Clips are found by names built from the kind, so the names in the clip and the tables
 * here must agree. Selecting moves one of two highlights and arms at most one button, while
 * refresh only redraws levels and leaves the selection alone. Nothing is bought here: the owner
 * asks isArmed and does the purchase.
 */
#include "game/laboratory/UpgradePage.h"

#include "game/core/numbers.h"
#include "game/profile/WK_Status.h"

namespace game {
namespace {

constexpr double fullBarWidth = 170;
/// An item's origin is in the middle of its cell, and the highlight's at the cell's top left.
constexpr double itemHalfWidth = 26;
constexpr double itemRowTop = 210;

/// The name of an item's clip, or the ending that the clips of a graded row share.
std::string clipName(UpgradeKind kind) {
    // Indexed by the value of UpgradeKind, so the order must follow the enum.
    static constexpr std::array names{"Lifespan",  "Speed",           "DmgRes",        "Attack", "Chance",
                                      "Direction", "penetratePeople", "penetrateWall", "magnet", "extraVirus"};
    return names[static_cast<std::size_t>(kind)];
}

} // namespace

overlay::Clip& UpgradePage::entry(UpgradeKind kind) const {
    return clip_.clip((Upgrade(status_, kind).graded() ? "select" : "") + clipName(kind));
}

// For graded kinds only.
overlay::Clip& UpgradePage::plusButton(UpgradeKind kind) const {
    return clip_.clip("buttonUpgrade" + clipName(kind));
}

std::string_view UpgradePage::pictureClass(UpgradeKind kind) {
    static constexpr std::array classes{"UpgradePenetratePeople", "UpgradePenetrateWall", "UpgradeMagnet",
                                        "ExtraShotIcon"};
    // The table starts at the first one-off kind: penetratePeople has the value 6, less the six
    // graded kinds gives 0. A graded kind would fall outside it.
    return classes[static_cast<std::size_t>(kind) - gradedUpgrades.size()];
}

void UpgradePage::select(UpgradeKind kind) {
    // The earlier button goes back to frame 1 before another is armed, so two are never armed
    // together. Selecting a one-off item leaves none armed.
    disarm();
    const bool graded = Upgrade(status_, kind).graded();
    overlay::Node& rowHighlight = clip_.node("upgradeHighlight");
    overlay::Node& itemHighlight = clip_.node("upgradeHighlight2");
    rowHighlight.visible = graded;
    itemHighlight.visible = !graded;
    if (graded) {
        rowHighlight.moveTo(entry(kind).position());
        armed_ = kind;
        plusButton(kind).gotoAndStop(2);
    } else {
        // An item at x = 100 puts the highlight's left edge at 74.
        itemHighlight.moveTo({entry(kind).x - itemHalfWidth, itemRowTop});
    }
}

void UpgradePage::disarm() {
    // The exchange empties armed_ as it reads it, so a second call does nothing.
    if (const auto kind = std::exchange(armed_, std::nullopt))
        plusButton(*kind).gotoAndStop(1);
}

void UpgradePage::refresh() const {
    for (const UpgradeKind kind : gradedUpgrades) {
        const Upgrade upgrade(status_, kind);
        const overlay::Clip& display = clip_.clip("level" + clipName(kind));
        display.text("passiveLevel").setText(toText(upgrade.level()));
        // Level 3 of 5 gives 102 of the 170. Without the cast, integer division would leave the
        // bar empty until the cap.
        display.node("barUpgradeLevel").setWidth(static_cast<double>(upgrade.level()) / upgrade.cap() * fullBarWidth);
        plusButton(kind).visible = !upgrade.capped();
    }
    // Frames count from 1, so an item not bought yet, at level 0, shows frame 1.
    for (const UpgradeKind kind : oneOffUpgrades)
        entry(kind).gotoAndStop(Upgrade(status_, kind).level() + 1);
    entry(UpgradeKind::extraVirus).text("total").setText(toText(status_.extraVirus));
}

// Compares the gold with the list price, so a free first level does not count as affordable by
// itself.
bool UpgradePage::anyAffordable() const {
    const auto affordable = [this](UpgradeKind kind) {
        const Upgrade upgrade(status_, kind);
        return !upgrade.capped() && status_.gold >= upgrade.listPrice();
    };
    return std::ranges::any_of(gradedUpgrades, affordable) || std::ranges::any_of(oneOffUpgrades, affordable);
}

} // namespace game
