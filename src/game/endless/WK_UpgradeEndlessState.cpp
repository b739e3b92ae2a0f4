/*
 * Runs the shop between two endless waves, where brain points buy upgrades, supports and squads.
 * initClip builds the panel and the offers, and has to run before initListeners, which needs both.
 * Pressing an offer goes to selectUpgrade, which remembers its index, and the panel's buttons go
 * to buyUpgrade, which checks, charges, delivers and then redraws the offers, the slots and the
 * panel. What the player holds is read through the two loadouts, so the slots are redrawn from
 * them after a change. startNextWave is the way out, and points still unspent are lost there.
 */
#include "game/endless/WK_UpgradeEndlessState.h"

#include "game/core/WK_Advertisements.h"
#include "game/core/WK_GameManager.h"
#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_Warning.h"
#include "game/core/WK_World.h"
#include "game/core/chance.h"
#include "game/core/numbers.h"
#include "game/data/WK_SpellXML.h"
#include "game/data/WK_SquadXML.h"
#include "game/play/WK_InGameEndlessState.h"
#include "game/profile/WK_Status.h"

namespace game {
namespace {

constexpr double upgradeIconScale = 0.5;
constexpr double boughtBrightness = 0.3;
constexpr double idleButtonOpacity = 0.25;
constexpr overlay::Glow selectionGlow{0xA6E84A};

const std::array loadouts{Loadout(Loadout::Kind::supports), Loadout(Loadout::Kind::squads)};

// The suffix goes between the row and the number: slot 2 of the supports is "spellButton2" and its
// delete button "spellButtonX2".
std::string slotName(Loadout loadout, std::size_t index, const char* suffix = "") {
    const std::string row = loadout.kind() == Loadout::Kind::supports ? "spellButton" : "unitButton";
    return row + suffix + std::to_string(index);
}

std::string deleteButtonName(Loadout loadout, std::size_t index) {
    return slotName(loadout, index, "X");
}

// Empties the holder first, because cells are redrawn after a purchase and icons would pile up.
// The scale is set before centring, since putOnTheMiddle measures the icon at its current size.
void putIcon(overlay::Clip& cell, const Offer& item) {
    const auto icon = overlay::Clip::create(item.iconClass());
    icon->setScale(item.upgradeKind ? upgradeIconScale : 1);
    overlay::Clip& holder = cell.clip("placeHolder");
    holder.removeChildren();
    holder.addChild(icon);
    putOnTheMiddle(*icon, cell);
}

void describeUpgrade(InfoPanel& info, const Offer& offer) {
    const Upgrade upgrade = offer.upgrade();
    if (offer.isFixed()) {
        info.showPassiveDesc(upgrade, offer.price());
        return;
    }
    // Has to come before the check below: showItemDesc writes a price of its own, which the check
    // then replaces for a capped direction.
    info.showItemDesc(upgrade, offer.price(), offer.iconClass());
    // The laboratory grades the virus's directions; here they are an item like the others.
    if (upgrade.graded() && upgrade.capped())
        info.price.setText("MAXED");
}

void describeGoods(InfoPanel& info, const Offer& offer) {
    // A stock of 3 adds " x3" to the name; a stock of 1 or less shows the bare name. A price of 0
    // leaves the price blank, in place of the "0" that clearDesc puts there.
    info.itemName.setText(offer.stock > 1 ? offer.name + " x" + std::to_string(offer.stock) : offer.name);
    info.price.setText(offer.price() > 0 ? std::to_string(offer.price()) : "");
    if (offer.loadout == Loadout::Kind::supports) {
        const auto spell = world().allSpells.find(offer.name);
        info.description.setText(spell->description);
        info.showCells(getSpellDesc(*spell, 1, CellLayout::compact));
        info.showPicture(spell->iconClass);
    } else {
        const auto squad = world().allSquads.find(offer.name);
        info.description.setText(squad->description);
        info.showCells(getSquadDesc(*squad, 1, CellLayout::compact));
        info.showSquadDisplay(squad);
    }
}

void refuse(std::string_view reason) {
    world().playDenySound();
    WK_Warning::show(reason);
}

// A free function, so that the confirmation in nextWaveClicked can hold it without a pointer to
// the shop. The level goes up before the change of state, so the new state starts with the number
// that the title announced: at level 4 the title says 5, and this makes it 5.
void startNextWave() {
    WK_Advertisements::AdmobRefresh();
    ++WK_World::endlessLevel;
    changeTo<WK_InGameEndlessState>();
}

} // namespace

void WK_UpgradeEndlessState::init() {
    WK_GameState::init();
    // The confirmation in onMySlotXClick finds the shop again through this pointer.
    WK_World::currentInGame = *this;
    world().playMenuSound(false, 1);
    WK_Advertisements::AdmobShow();
}

// Uses info_ unchecked, so it may run only between initClip and destroy. The purses are rewritten
// on each update, so that changes to the gold or the points show without a call from whoever made
// them.
void WK_UpgradeEndlessState::update(int elapsedTime) {
    info_->update(elapsedTime);
    showPurses();
}

void WK_UpgradeEndlessState::destroy() {
    // The panel goes first: it refers to clips of this screen, and its destructor still detaches
    // its sprites from them.
    info_.reset();
    WK_GameState::destroy();
}

void WK_UpgradeEndlessState::initClip() {
    showScreen("ScreenEndlessUpgrade", *WK_NativeOverlay::layerFrontMenu);
    clip2->gotoAndStop(WK_World::iPhone5 ? "wide" : "normal");
    clip2->text("screenTitle").setText("NEXT WAVE : " + std::to_string(WK_World::endlessLevel + 1));
    info_.emplace(clip2->clip("info"));

    // The fixed offers come first and the drawn ones after them. The position in offers_ is also
    // the number of the "avail" clip and the index that the listeners capture, so the order must
    // not change during a visit.
    offers_ = Offer::fixedOffers();
    std::ranges::move(Offer::drawRandomOffers(randomReal), std::back_inserter(offers_));
    refreshOffers();
    initMySlot();
    // Needs the offers and the panel from above. Starting with a selection keeps selected_ and the
    // panel in step from the outset.
    selectUpgrade(0);
    showPurses();
}

void WK_UpgradeEndlessState::initListeners() {
    for (std::size_t index = 0; index < offers_.size(); ++index)
        listeners += offerClip(index).onPress.connect([this, index](auto&) { selectUpgrade(index); });
    for (const Loadout loadout : loadouts)
        initSlotListeners(loadout);
    // Both buttons lead to the same purchase, which goes by selected_ and not by the button
    // pressed. selectUpgrade shows at most one of them.
    for (overlay::Clip* button : {&info_->upgradeButton, &info_->buyMoreButton})
        listeners += button->onPress.connect([this](auto&) { buyUpgrade(); });
    listeners += clip2->node("nextWaveButton").onPress.connect([this](auto&) { nextWaveClicked(); });
}

void WK_UpgradeEndlessState::initSlotListeners(Loadout loadout) {
    for (std::size_t index = 0; index < WK_Status::loadoutSize; ++index) {
        listeners += clip2->node(slotName(loadout, index)).onPress.connect([this, loadout, index](auto&) {
            onMySlotClick(loadout, index);
        });
        listeners += clip2->node(deleteButtonName(loadout, index)).onPress.connect([loadout, index](auto&) {
            onMySlotXClick(loadout, index);
        });
    }
}

overlay::Clip& WK_UpgradeEndlessState::offerClip(std::size_t index) const {
    return clip2->clip("avail" + std::to_string(index));
}

void WK_UpgradeEndlessState::showPurses() const {
    clip2->text("currentShield/orbs").setText(toText(world().playerStatus->gold));
    clip2->text("brain/orbs").setText(std::to_string(pointLeft_));
}

void WK_UpgradeEndlessState::refreshOffers() const {
    for (std::size_t index = 0; index < offers_.size(); ++index)
        showOffer(index);
}

void WK_UpgradeEndlessState::initMySlot() const {
    for (const Loadout loadout : loadouts) {
        // Comes before the slots are read, so that they are drawn from the loadout as this call
        // leaves it.
        loadout.dropSpent();
        for (std::size_t index = 0; index < WK_Status::loadoutSize; ++index)
            showSlot(loadout, index);
    }
}

void WK_UpgradeEndlessState::showOffer(std::size_t index) const {
    const Offer& offer = offers_[index];
    overlay::Clip& cell = offerClip(index);
    putIcon(cell, offer);
    if (offer.isFixed())
        cell.text("level").setText("lv " + std::to_string(offer.upgrade().level()));
    // The tint is only added, never taken off, so a bought offer stays dark for the rest of the
    // visit.
    if (offer.bought)
        cell.filters.colours = overlay::ColourMatrix::brightness(boughtBrightness);
}

// An empty name means an empty slot: no quantity, no icon and a faded delete button. A permanent
// slot has its delete button hidden altogether, whether or not it holds something.
void WK_UpgradeEndlessState::showSlot(Loadout loadout, std::size_t index) const {
    const std::string name = loadout.nameAt(index);
    overlay::Clip& cell = clip2->clip(slotName(loadout, index));
    cell.text("quantity").setText(name.empty() ? "" : std::to_string(loadout.stockAt(index)));
    if (name.empty())
        cell.clip("placeHolder").removeChildren();
    else
        putIcon(cell, Offer::of(loadout.kind(), name));

    overlay::Node& deleteButton = clip2->node(deleteButtonName(loadout, index));
    deleteButton.visible = !loadout.isPermanent(index);
    deleteButton.alpha = name.empty() ? idleButtonOpacity : 1;
}

// Offers and loadout slots share this one highlight, so the old glow is dropped before the new one
// is set. Pressing the same clip twice just puts its glow back.
void WK_UpgradeEndlessState::highlight(overlay::Clip& clip) {
    if (highlighted_)
        highlighted_->filters.glow.reset();
    highlighted_ = &clip;
    clip.filters.glow = selectionGlow;
}

void WK_UpgradeEndlessState::selectUpgrade(std::size_t index) {
    selected_ = index;
    const Offer& offer = offers_[index];
    highlight(offerClip(index));
    // This also hides both buttons, so below only the one that suits the offer has to be set, and
    // it stays hidden when the offer is sold out.
    info_->clearDesc();
    if (offer.upgradeKind)
        describeUpgrade(*info_, offer);
    else
        describeGoods(*info_, offer);
    (offer.isFixed() ? info_->upgradeButton : info_->buyMoreButton).visible = !offer.soldOut();
}

// Checks the points, then the cap, then the room in the loadout, and changes nothing until all
// three pass. With 5 points, a price of 2 leaves 3, and a price of 4 is then refused.
void WK_UpgradeEndlessState::buyUpgrade() {
    Offer& offer = offers_[selected_];
    if (pointLeft_ < offer.price()) {
        refuse("You don't have enough brain");
        return;
    }
    // An upgrade at its cap sells no level: a graded one refuses, a virus upgrade is simply not for sale.
    if (offer.upgradeKind && offer.upgrade().capped()) {
        if (offer.isFixed()) {
            world().playDenySound();
            info_->price.setText("MAX");
            info_->upgradeButton.visible = false;
        }
        return;
    }
    if (!offer.fits()) {
        refuse(offer.loadout == Loadout::Kind::supports ? "spells full delete first" : "squads full delete first");
        return;
    }
    // Charged before deliver, so that nothing delivery does to the offer can alter the price paid.
    pointLeft_ -= offer.price();
    world().playBuySound();
    offer.deliver();
    refreshOffers();
    initMySlot();
    // Selecting the same offer again brings its text and price up to date, and hides the button if
    // it is now sold out.
    selectUpgrade(selected_);
}

// Leaves selected_ alone. As clearDesc hides both buttons, nothing can be bought from the panel
// while a slot is being explained. An empty slot gets the glow and a blank panel.
void WK_UpgradeEndlessState::onMySlotClick(Loadout loadout, std::size_t index) {
    highlight(clip2->clip(slotName(loadout, index)));
    info_->clearDesc();
    if (const std::string name = loadout.nameAt(index); !name.empty())
        describeGoods(*info_, Offer::of(loadout.kind(), name));
}

void WK_UpgradeEndlessState::onMySlotXClick(Loadout loadout, std::size_t index) {
    const std::string name = loadout.nameAt(index);
    if (name.empty())
        return;
    // The answer comes through a callback, so it captures the slot and not the shop. It looks the
    // shop up when it runs, and does nothing if the current state is no longer this one.
    WK_Warning::showCommand("Do you want to delete " + name + "?\n(this can't be undone)", [loadout, index] {
        if (const auto shop = WK_World::currentInGame.as<WK_UpgradeEndlessState>())
            shop->removeOneSlot(loadout, index);
    });
}

void WK_UpgradeEndlessState::removeOneSlot(Loadout loadout, std::size_t index) const {
    loadout.remove(index);
    initMySlot();
}

void WK_UpgradeEndlessState::nextWaveClicked() const {
    if (pointLeft_ > 0)
        WK_Warning::showCommand(
            "You haven't spend all your point\nDo you want to continue to next wave and lose all your current point?",
            startNextWave);
    else
        startNextWave();
}

} // namespace game
