#pragma once

#include "game/core/aliases.h"
#include "game/laboratory/Upgrade.h"
#include "platform/overlay/Clip.h"

#include <optional>

namespace game {

/// The laboratory's page of upgrades: a row with a level bar and a plus button for each graded one, and an icon
/// for each of the others. The clip must outlive the page.
class UpgradePage {
public:
    UpgradePage(overlay::Clip& clip, WK_Status& status) : clip_(clip), status_(status) {}

    /// The row of a graded upgrade, or the icon of another.
    overlay::Clip& entry(UpgradeKind kind) const;
    overlay::Clip& plusButton(UpgradeKind kind) const;
    /// The picture that the photo box shows for an upgrade that is not graded.
    static std::string_view pictureClass(UpgradeKind kind);

    /// Highlights the entry. A graded upgrade's plus button is armed, so that its next press buys.
    void select(UpgradeKind kind);
    void disarm();
    bool isArmed(UpgradeKind kind) const { return armed_ == kind; }

    /// Redraws every level from the profile.
    void refresh() const;
    bool anyAffordable() const;

private:
    overlay::Clip& clip_;
    WK_Status& status_;
    std::optional<UpgradeKind> armed_;
};

} // namespace game
