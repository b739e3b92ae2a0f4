#pragma once

#include "game/core/aliases.h"
#include "game/laboratory/statCells.h"
#include "platform/overlay/Clip.h"

namespace game {

class Upgrade;
class WK_Squad;

/// Centres a node, at whatever scale it has, in the box of the clip whose holder it stands in.
void putOnTheMiddle(overlay::Node& mc, const overlay::Node& parent);

/// Fills an instance of the clip `InfoPanel`, which explains the selected item of a shop: its texts, its stat cells
/// and the photo box. The shop wires the buttons and decides which of them show. The clip must outlive the panel.
class InfoPanel {
public:
    /// Starts out cleared.
    explicit InfoPanel(overlay::Clip& clip);
    InfoPanel(const InfoPanel&) = delete;
    InfoPanel& operator=(const InfoPanel&) = delete;
    ~InfoPanel();

    overlay::TextField& itemName;
    overlay::TextField& level;
    overlay::TextField& price;
    overlay::TextField& description;
    overlay::TextField& requirement;
    overlay::Clip& upgradeButton;
    overlay::Clip& unlockButton;
    overlay::Clip& buyMoreButton;

    /// Empties the texts, the cells and the photo box, and hides the buttons. The price reads 0.
    void clearDesc();
    /// Name, level, description and picture of a graded upgrade, and `cost` or "MAX" as its price.
    void showPassiveDesc(const Upgrade& upgrade, int cost);
    /// Name and description of an upgrade that is sold as an item, and `cost` or its capped text as the price.
    void showItemDesc(const Upgrade& upgrade, int cost, std::string_view pictureClass);

    void showCells(const StatCells& cells);
    void removeIcons() { showCells({}); }

    /// Each of these replaces whatever the photo box showed.
    void showSquadDisplay(const std::shared_ptr<WK_SquadXML>& squad);
    /// An icon of any size, fitted into the box.
    void showPicture(std::string_view iconClass);
    void showQuestionMark();
    void clearPhoto();

    /// Animates the squad in the photo box.
    void update(int elapsedTime);

private:
    void showToolTip(std::size_t cell) const;

    overlay::Clip& clip_;
    overlay::Clip& photoBox_;
    overlay::Clip& upgradeIcon_;
    std::shared_ptr<overlay::Clip> displaySprite_;
    std::shared_ptr<overlay::Clip> questionMark_;
    std::shared_ptr<WK_Squad> prevSquad_;
    StatCells cells_;
    Handles listeners_;
};

} // namespace game
