#pragma once

#include "game/core/DropPanel.h"

namespace game {

/// Shows the three save slots. A used one is continued or, after a question, deleted; an empty one starts a new game.
class WK_ProfileBar : public DropPanel {
private:
    void initClip() override;
    void initListeners() override;
    overlay::Clip& slotClip(int slot) const;
    void fillSlot(int slot) const;
    void openSlot(int slot) const;
    void askToDelete(int slot);
};

} // namespace game
