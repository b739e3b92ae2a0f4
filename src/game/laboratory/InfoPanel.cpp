/*
 * Fills the panel that explains one shop item, through text fields and clips looked up once in the
 * constructor. The stat cells are rewritten as a full set, so an item with few stats also blanks
 * the cells left by the one before. The photo box shows one thing at a time, because the methods
 * that fill it go through clearPhoto first. A squad shown there is held in prevSquad_, moved on by
 * update() and destroyed by clearPhoto.
 */
#include "game/laboratory/InfoPanel.h"

#include "game/core/WK_ToolTip.h"
#include "game/core/WK_World.h"
#include "game/core/numbers.h"
#include "game/laboratory/Upgrade.h"
#include "game/units/WK_CharacterDisplay.h"
#include "game/units/WK_Squad.h"
#include "platform/Reversed.h"

namespace game {
namespace {

using Figures = std::vector<std::shared_ptr<WK_CharacterDisplay>>;

constexpr std::size_t maxCells = 9;
constexpr double pictureMargin = 15;

std::string cellName(std::size_t cell) {
    return "attribute" + std::to_string(cell);
}

/// Rows of three, from the leader back: one in the middle and two further up at its sides.
void placeInFormation(const Figures& figures) {
    int row = 0;
    // Six figures of size 10 have a spacing of 20: index 5 stands at (0, 0), 4 at (-30, -40) and 3
    // at (30, -40), then 2 opens the next row at (0, -20). The row is counted up at the middle
    // figure, which is why its two neighbours stand two spacings above it.
    for (std::size_t index = figures.size(); index-- > 0;) {
        overlay::Clip& figure = *figures[index]->layerDisplay;
        const double spacing = 2.0 * figures[index]->size;
        if (index % 3 == 2)
            figure.moveTo({0, -spacing * row++});
        else
            figure.moveTo({(index % 3 == 1 ? -1.5 : 1.5) * spacing, -spacing * row - spacing});
    }
}

// A figure of size 10 lands at x = -20 + 21 = 1.
void placeAlone(const WK_CharacterDisplay& figure) {
    figure.layerDisplay->moveTo({toInt(-2.0 * figure.size) + 21.0, 0});
}

} // namespace

// In a box 60 wide, an icon 40 wide goes to x = 10. Set the scale before calling, since the width
// is read here.
void putOnTheMiddle(overlay::Node& mc, const overlay::Node& parent) {
    const Rect box = parent.localBounds();
    mc.moveTo({(box.width - mc.width()) / 2, (box.height - mc.height()) / 2});
}

InfoPanel::InfoPanel(overlay::Clip& clip)
    : itemName(clip.text("itemName")), level(clip.text("level")), price(clip.text("price")),
      description(clip.text("description")), requirement(clip.text("requirement")),
      upgradeButton(clip.clip("upgradeButton")), unlockButton(clip.clip("unlockButton")),
      buyMoreButton(clip.clip("buyMoreButton")), clip_(clip), photoBox_(clip.clip("photoBox")),
      upgradeIcon_(photoBox_.clip("upgradeIcon")), displaySprite_(overlay::Clip::create()),
      questionMark_(overlay::Clip::create("PhotoQuestion")) {
    displaySprite_->name = "displaySprite";
    questionMark_->name = "questionMark";
    photoBox_.clip("placeHolder").addChild(displaySprite_);
    photoBox_.clip("placeHolder").addChild(questionMark_);
    for (std::size_t i = 0; i < maxCells; ++i) {
        // A panel clip may have fewer cells than maxCells; those that it lacks are skipped here
        // and in showCells.
        if (overlay::Clip* cell = clip.find(cellName(i))) {
            listeners_ += cell->onPress.connect([this, i](auto&) { showToolTip(i); });
            listeners_ += cell->onLeave.connect([](auto&) { world().toolTip->hide(); });
        }
    }
    // Besides blanking the panel, this gives cells_ its full length, so showToolTip can index it
    // before an item has been shown.
    clearDesc();
}

// The two sprites were added to the shop's clip, which outlives the panel, so they would stay on
// screen if they were not detached.
InfoPanel::~InfoPanel() {
    clearPhoto();
    displaySprite_->removeFromParent();
    questionMark_->removeFromParent();
}

void InfoPanel::clearDesc() {
    for (overlay::TextField* field : {&itemName, &level, &description, &requirement})
        field->setText("");
    price.setText("0");
    requirement.visible = upgradeButton.visible = unlockButton.visible = buyMoreButton.visible = false;
    removeIcons();
    clearPhoto();
}

void InfoPanel::showPassiveDesc(const Upgrade& upgrade, int cost) {
    itemName.setText(upgrade.name());
    level.setText("Lv " + toText(upgrade.level()));
    description.setText(upgrade.gradedDescription());
    price.setText(upgrade.capped() ? upgrade.cappedText() : toText(cost));
    removeIcons();
    clearPhoto();
    // Has to follow clearPhoto, which hides this icon.
    upgradeIcon_.visible = true;
    // Frames count from 1 and the kinds from 0. The virus picture has a frame for each level on
    // top of that, starting at frame 2 for level 0, so level 3 shows frame 5.
    upgradeIcon_.gotoAndStop(static_cast<int>(upgrade.kind()) + 1);
    if (upgrade.kind() == UpgradeKind::virus)
        upgradeIcon_.clip("virusSpread").gotoAndStop(upgrade.level() + 2);
}

void InfoPanel::showItemDesc(const Upgrade& upgrade, int cost, std::string_view pictureClass) {
    itemName.setText(upgrade.name());
    level.setText("");
    description.setText(upgrade.description());
    price.setText(upgrade.capped() ? upgrade.cappedText() : toText(cost));
    removeIcons();
    showPicture(pictureClass);
}

void InfoPanel::showCells(const StatCells& cells) {
    cells_ = cells;
    // Pads a short list with blank cells and cuts a long one. An empty list therefore clears every
    // cell, which is how removeIcons works.
    cells_.resize(maxCells);
    for (std::size_t i = 0; i < maxCells; ++i) {
        overlay::Clip* cell = clip_.find(cellName(i));
        if (!cell)
            continue;
        overlay::Clip& holder = cell->clip("icon");
        holder.removeChildren();
        if (const auto icon = overlay::Clip::create(WK_World::iconClass(cells_[i].icon)))
            holder.addChild(icon);
        cell->text("status").setText(cells_[i].status);
    }
}

void InfoPanel::showToolTip(std::size_t cell) const {
    if (!cells_[cell].toolTip.empty())
        world().toolTip->show(cells_[cell].toolTip);
}

// clearPhoto comes first, so that the previous squad is destroyed before prevSquad_ is replaced.
// The sprite is placed last, once its height is known: a formation 100 high goes to y = 70 + 30 =
// 100.
void InfoPanel::showSquadDisplay(const std::shared_ptr<WK_SquadXML>& squad) {
    clearPhoto();
    prevSquad_ = std::make_shared<WK_Squad>(squad, std::nullopt, world().playerRace);
    const Figures figures = prevSquad_->createSquadDisplay();
    if (figures.size() == 1)
        placeAlone(*figures.front());
    else
        placeInFormation(figures);
    for (const auto& figure : platform::Reversed(figures))
        displaySprite_->addChild(figure->layerDisplay);
    displaySprite_->sortChildren([](const overlay::Node& a, const overlay::Node& b) { return a.y < b.y; });
    // A deeper formation stands lower, to keep its back row in the box.
    displaySprite_->moveTo({52, 70 + 0.3 * displaySprite_->height()});
}

// Stretches the icon to the box less a margin on both sides, so a box 100 wide gives a width of
// 70; proportions are not kept. The sprite is moved each time because a squad leaves it elsewhere.
// An unknown class leaves the box empty.
void InfoPanel::showPicture(std::string_view iconClass) {
    clearPhoto();
    const auto icon = overlay::Clip::create(iconClass);
    if (!icon)
        return;
    icon->setWidth(photoBox_.width() - 2 * pictureMargin);
    icon->setHeight(photoBox_.height() - 2 * pictureMargin);
    displaySprite_->addChild(icon);
    displaySprite_->moveTo({pictureMargin, pictureMargin});
}

void InfoPanel::showQuestionMark() {
    clearPhoto();
    questionMark_->visible = true;
}

void InfoPanel::clearPhoto() {
    // Emptying the member as it is read means that a second clearPhoto finds no squad to destroy
    // again.
    if (const auto squad = std::exchange(prevSquad_, nullptr))
        squad->destroy();
    displaySprite_->removeChildren();
    questionMark_->visible = upgradeIcon_.visible = false;
}

void InfoPanel::update(int elapsedTime) {
    if (prevSquad_)
        prevSquad_->updateSquadDisplay(elapsedTime);
}

} // namespace game
