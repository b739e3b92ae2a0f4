#pragma once

#include "game/laboratory/Upgrade.h"

#include <functional>
#include <string>
#include <vector>

namespace game {
struct Unlockable;
struct WK_SpellXML;
struct WK_SquadXML;
} // namespace game

namespace drive {

class Driver;
struct Tactics;

/// Spends the profile's gold in the laboratory, which must be open, and packs the loadout for the next city.
class Shopper {
public:
    explicit Shopper(Driver& driver) : driver_(driver) {}

    /// Does what the first visit's guide says.
    void followGuide();
    /// `stake` is the gold that the city is worth; charges are bought only while they are cheap beside it.
    void prepare(const Tactics& tactics, int stake);
    /// The gold spent on things that last.
    int invested() const { return invested_; }

private:
    struct Wish {
        int price = 0;
        /// How many times its price the thing is worth.
        double appeal = 1;
        std::function<void()> buy;
    };

    void buyWhatIsNeeded(const Tactics& tactics);
    void stockUp(const Tactics& tactics, int stake);
    void invest();
    std::vector<Wish> wishes();
    void equip(const Tactics& tactics);

    void buy(const game::WK_SquadXML& squad);
    void buy(const game::WK_SpellXML& support);
    void buy(game::UpgradeKind kind);
    void openTab(const std::string& tab);

    Driver& driver_;
    int invested_ = 0;
};

} // namespace drive
