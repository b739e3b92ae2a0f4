#pragma once

#include "game/core/DropPanel.h"

#include <array>

namespace game {

/// The world map's panel of the maker's and the publisher's social pages. Each page pays a reward once, a little
/// while after it was first opened. The wait goes on while the panel is hidden, and ends unpaid with the panel.
class WK_FollowUsBar : public DropPanel {
public:
    void destroy() override;

private:
    struct Wait {
        int counter = 0;
        Handle counting;
    };

    void initClip() override;
    void initListeners() override;
    void close();
    void visit(std::size_t page);
    void count(std::size_t page);
    void showReward(std::size_t page) const;

    std::array<Wait, 4> waits_;
};

} // namespace game
