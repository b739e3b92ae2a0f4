#pragma once

#include "game/core/WK_MenuBar.h"

#include <string_view>

namespace game {

/// Shows a text for the player to boast with. The game posts nothing itself.
class WK_SharePost : public WK_MenuBar {
public:
    void initText(std::string_view text);

private:
    void initClip() override;
    void addToRoot() override;
    void initListeners() override;
};

} // namespace game
