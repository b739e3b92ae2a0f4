#pragma once

#include "game/core/aliases.h"

#include <memory>
#include <string>

namespace platform::overlay {
class Clip;
class Graphics;
} // namespace platform::overlay

namespace game {

/// One squad or support button of the command bar, whose clip outlives it.
class CommandButton {
public:
    /// It starts as an empty slot: dimmed, blank and taking no presses.
    explicit CommandButton(overlay::Clip& clip);

    /// An empty clip for a class that does not exist.
    static std::shared_ptr<overlay::Clip> createIcon(const std::string& iconClass);

    void fillWithSquad(const std::string& iconClass) const;
    void fillWithSupport(const std::string& iconClass);
    /// A press shows the tooltip, which is HTML, until the finger leaves, and then runs `onPress`.
    void connect(Handles& listeners, std::string toolTip, std::function<void()> onPress) const;

    void setQuantity(int quantity) const;
    void setDimmed(bool dimmed) const;
    void setSelected(bool selected) const;
    /// The pie shrinks from a full disc as `done` goes from 0 to 1; at either end there is none.
    void drawPie(double done) const;

private:
    std::shared_ptr<overlay::Clip> addIcon(const std::string& iconClass) const;

    overlay::Clip* clip_;
    std::shared_ptr<overlay::Graphics> pie_;
};

} // namespace game
