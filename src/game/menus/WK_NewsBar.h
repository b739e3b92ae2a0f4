#pragma once

#include "game/core/DropPanel.h"

namespace game {

/// Pages through the world's news, an entry at a time.
class WK_NewsBar : public DropPanel {
private:
    void initClip() override;
    void initListeners() override;
    /// An index beyond either end wraps round.
    void showEntry(int index);

    int currIndex_ = 0;
};

} // namespace game
