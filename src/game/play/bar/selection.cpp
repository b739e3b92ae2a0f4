/*
 * Keeps track of what the player has in hand and draws it at the finger. Picking a squad or
 * support first clears the previous choice, which keeps at most one of the two pointers set. The
 * shared mouse point is then parked off the map until a touch moves it, and the drawing code
 * follows that point. Clearing emits nothing, so each caller announces its own action.
 */
#include "game/play/WK_VorulentInGameBar.h"

#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_World.h"
#include "game/data/WK_SpellXML.h"
#include "game/data/WK_SquadXML.h"
#include "game/play/Camera.h"
#include "game/profile/WK_Status.h"
#include "platform/overlay/Clip.h"

namespace game {
namespace {

/// Where what follows the touch waits until the finger is on the map.
constexpr Point offTheMap{-200, -200};
/// In screen pixels. A global support needs no aim.
constexpr double globalCircleSize = 5;

} // namespace

void WK_VorulentInGameBar::selectSquad(SquadSlot& slot) {
    if (slot.xml->summoned)
        return;
    endSelection();
    selectedSquad_ = &slot;
    slot.button.setSelected(true);
    clip2->node("cancelButton").visible = true;

    selectedClip_ = CommandButton::createIcon(slot.xml->iconClass);
    selectedClip_->setInteractive(false);
    WK_NativeOverlay::layerMenu->addChild(selectedClip_);
    WK_NativeOverlay::layerMenu->addChild(crossSign_);
    // Without this the icon would first appear at the last touched spot; the draw call that
    // follows applies it at once.
    WK_World::layerInGameMousePoint = offTheMap;
    drawSpellOrUnitNearMouse();
    onAction.emit(Action::squadSelected);
}

void WK_VorulentInGameBar::armSupport(SupportSlot& slot) {
    // An armed support must be off cooldown and have a charge, because useSpell takes one without
    // asking again.
    if (slot.xml->coolDown || world().playerStatus->spellQuantity.get(slot.xml->name) <= 0)
        return;
    endSelection();
    summonSpell(slot);
    onAction.emit(Action::supportArmed);
}

void WK_VorulentInGameBar::summonSpell(SupportSlot& slot) {
    currentSpell_ = &slot;
    slot.button.setSelected(true);
    clip2->node("cancelButton").visible = true;
    circleArea_->visible = true;
    WK_World::layerInGameMousePoint = offTheMap;
    drawSpellOrUnitNearMouse();
}

void WK_VorulentInGameBar::cancel() {
    endSelection();
    // onTouch ignores the map while this counter is above zero, so the press on the button does
    // not also act on the ground beneath.
    WK_World::delayTouchCounter = WK_World::touchGuard;
    onAction.emit(Action::cancelled);
}

void WK_VorulentInGameBar::endSelection() {
    // Harmless with nothing selected, which lets destroy and every new selection call it freely.
    if (selectedClip_)
        std::exchange(selectedClip_, nullptr)->removeFromParent();
    selectedSquad_ = nullptr;
    currentSpell_ = nullptr;
    circleArea_->visible = crossSign_->visible = false;
    clip2->node("cancelButton").visible = false;
    for (const SquadSlot& slot : squadArray_)
        slot.button.setSelected(false);
    for (const SupportSlot& slot : spellArray_)
        slot.button.setSelected(false);
}

double WK_VorulentInGameBar::circleSize(const WK_SpellXML& spell) {
    return spell.global != 0 ? globalCircleSize : spell.size * WK_World::levelScale;
}

void WK_VorulentInGameBar::drawSpellOrUnitNearMouse() const {
    // A visible circle implies that currentSpell_ is set, and the else branch below relies on it:
    // endSelection clears both, and onTouch shows the circle only for an armed support.
    if (!selectedClip_ && !circleArea_->visible)
        return;
    const Point touch = Camera::toScreen(WK_World::layerInGameMousePoint);
    if (selectedClip_) {
        selectedClip_->setScale(WK_World::levelScale);
        // Centres the icon across the touch with three quarters of it above. A 40 by 80 icon at
        // touch (100, 200) goes to (80, 140). The scale is set first because width and height are
        // read here.
        selectedClip_->moveTo({touch.x - selectedClip_->width() / 2, touch.y - selectedClip_->height() * 0.75});
    } else {
        circleArea_->setWidth(circleSize(*currentSpell_->xml));
        circleArea_->setHeight(circleSize(*currentSpell_->xml));
        circleArea_->moveTo(touch);
    }
    crossSign_->setScale(WK_World::levelScale);
    crossSign_->moveTo(touch);
    // Tests the tile under the same shared point that a tap would use, so the sign agrees with
    // what onInGameClick accepts.
    crossSign_->visible = !isOverGoodGround();
}

} // namespace game
