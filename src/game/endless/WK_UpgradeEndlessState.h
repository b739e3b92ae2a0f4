#pragma once

#include "game/core/WK_GameState.h"
#include "game/endless/Loadout.h"
#include "game/endless/Offer.h"
#include "game/laboratory/InfoPanel.h"

#include <optional>

namespace game {

/// The shop between two endless waves. Its brain points and its random offers last for one visit; what they buy
/// lasts for the run. It saves nothing.
class WK_UpgradeEndlessState : public WK_GameState {
public:
    explicit WK_UpgradeEndlessState(int point = 5) : WK_GameState(StateKind::endlessUpgrade), pointLeft_(point) {}

    void init() override;
    void update(int elapsedTime) override;
    void destroy() override;

private:
    void initClip() override;
    void initListeners() override;
    void initSlotListeners(Loadout loadout);

    overlay::Clip& offerClip(std::size_t index) const;
    void showPurses() const;
    void refreshOffers() const;
    void initMySlot() const;
    void showOffer(std::size_t index) const;
    void showSlot(Loadout loadout, std::size_t index) const;
    void highlight(overlay::Clip& clip);

    void selectUpgrade(std::size_t index);
    void buyUpgrade();
    void onMySlotClick(Loadout loadout, std::size_t index);
    static void onMySlotXClick(Loadout loadout, std::size_t index);
    void removeOneSlot(Loadout loadout, std::size_t index) const;
    void nextWaveClicked() const;

    int pointLeft_;
    /// The five graded upgrades, then the five drawn for this visit.
    std::vector<Offer> offers_;
    /// The offer that the info panel's button buys.
    std::size_t selected_ = 0;
    overlay::Clip* highlighted_ = nullptr;
    std::optional<InfoPanel> info_;
};

} // namespace game
