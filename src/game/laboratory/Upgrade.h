#pragma once

#include <array>
#include <string>

namespace game {

class WK_Status;

/// The ten global upgrades. The first six are graded, and stand in the order of the photo box's pictures.
enum class UpgradeKind {
    lifeSpan,
    speed,
    dmgResist,
    attack,
    chance,
    virus,
    penetratePeople,
    penetrateWall,
    magnet,
    extraVirus,
};

inline constexpr std::array gradedUpgrades{UpgradeKind::lifeSpan, UpgradeKind::speed,  UpgradeKind::dmgResist,
                                           UpgradeKind::attack,   UpgradeKind::chance, UpgradeKind::virus};
inline constexpr std::array oneOffUpgrades{UpgradeKind::penetratePeople, UpgradeKind::penetrateWall,
                                           UpgradeKind::magnet, UpgradeKind::extraVirus};

/// One upgrade as a profile holds it, for the shops that sell it. It is a view: make one where it is needed.
class Upgrade {
public:
    Upgrade(WK_Status& status, UpgradeKind kind) : status_(status), kind_(kind) {}

    UpgradeKind kind() const { return kind_; }
    bool graded() const { return kind_ <= UpgradeKind::virus; }
    int level() const;
    int cap() const;
    bool capped() const { return level() >= cap(); }

    const std::string& name() const;
    const std::string& description() const;
    /// A graded upgrade's description with what the next level gives, or at the cap what this one does.
    std::string gradedDescription() const;
    /// What stands in place of the price at the cap: "MAX", "MAXED" or "BOUGHT".
    std::string cappedText() const;

    /// The next level's price in gold by the price rule.
    int listPrice() const;
    /// What the laboratory charges: the first level of lifespan and of speed is a gift.
    int goldPrice() const;

    /// Adds a level and recomputes the profile's bonuses. The caller takes the payment.
    void raise() const;

private:
    WK_Status& status_;
    UpgradeKind kind_;
};

} // namespace game
