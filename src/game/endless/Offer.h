#pragma once

#include "game/endless/Loadout.h"
#include "game/laboratory/Upgrade.h"

#include <functional>
#include <optional>

namespace game {

/// Something that the endless shop sells: a level of an upgrade, or stock of a support or a squad.
struct Offer {
    /// Set for an upgrade; otherwise the offer is the record `name`, which goes into `loadout`.
    std::optional<UpgradeKind> upgradeKind = {};
    std::string name = {};
    Loadout::Kind loadout = Loadout::Kind::supports;
    int stock = 1;
    int basePrice = 1;
    /// A random offer sells once per visit.
    bool bought = false;

    static std::vector<Offer> fixedOffers();
    /// Five different offers from the weighted pool, none of them an upgrade at its cap. `random` draws in [0, 1).
    static std::vector<Offer> drawRandomOffers(const std::function<double()>& random);
    /// The terms of a support or a squad. One that is not for sale has the price 0.
    static Offer of(Loadout::Kind loadout, const std::string& name);

    /// Only for an upgrade.
    Upgrade upgrade() const;
    /// One of the five that are always on sale, and sell any number of times.
    bool isFixed() const { return upgradeKind && *upgradeKind < UpgradeKind::virus; }
    bool soldOut() const { return bought || (upgradeKind && upgrade().capped()); }
    /// In brain points.
    int price() const;
    std::string iconClass() const;
    bool fits() const { return upgradeKind || Loadout(loadout).hasRoomFor(name); }
    /// Hands the goods over; the caller takes the payment.
    void deliver();
};

} // namespace game
