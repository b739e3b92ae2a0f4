#pragma once

#include "game/core/aliases.h"
#include "platform/overlay/Clip.h"

namespace game {

/// Walks a new player through the laboratory: texts that wait for a tap, in turn with a hand that waits for the
/// control it points at. It starts when it is made, and the panel's clip must outlive it.
class LaboratoryGuide {
public:
    /// What the hand can wait for. The unlock counts whether or not the gold was enough, an upgrade only once
    /// it has been bought.
    enum class Cue { none, firstSquad, unlock, upgradesTab, lifeSpan, speed };

    LaboratoryGuide(overlay::Clip& panel, std::function<void()> onEnd);
    LaboratoryGuide(const LaboratoryGuide&) = delete;
    LaboratoryGuide& operator=(const LaboratoryGuide&) = delete;
    ~LaboratoryGuide();

    /// Whether a control that leads away from the steps may be used now.
    bool allows(const overlay::Node& control) const;
    /// The player has done this; the guide moves on if it was waiting for it.
    void notify(Cue cue);
    /// The upgrade could not be bought. If the guide was waiting for it, it ends without a word of praise: nothing
    /// in the laboratory brings gold or lowers a cap, so the purchase never will be made, and the player must not
    /// be held there.
    void refuse(Cue cue);

private:
    bool running() const;
    Cue awaited() const;
    void nextStep();
    void showStep();
    void finish();

    overlay::Clip& panel_;
    std::function<void()> onEnd_;
    std::shared_ptr<overlay::Clip> tutorialScreen_;
    std::shared_ptr<overlay::Clip> cursorTouch_;
    std::size_t step_ = 0;
    Handle onTap_;
};

} // namespace game
