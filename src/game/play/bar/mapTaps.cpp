/*
 * Turns touches on the map into placed squads and cast supports. A single touch that begins and
 * ends on the map, clear of the HUD and dialogs, becomes a tap, which goes to whichever of the
 * selected squad or armed support is set. Using either one updates the profile's counts and the
 * button, ends the selection and then emits an action for the play state. The target is read from
 * the shared layerInGameMousePoint, not from the touch event.
 */
#include "game/play/WK_VorulentInGameBar.h"

#include "game/core/WK_ObjectPooler.h"
#include "game/core/WK_Warning.h"
#include "game/core/WK_World.h"
#include "game/data/WK_SpellXML.h"
#include "game/data/WK_SquadXML.h"
#include "game/level/TileMap.h"
#include "game/level/WK_Bullet.h"
#include "game/level/WK_GameLevel.h"
#include "game/play/WK_MinimapMenu.h"
#include "game/profile/WK_Status.h"
#include "game/scores/WK_ScreenCaptureBar.h"
#include "game/units/WK_Squad.h"
#include "platform/display/Node.h"
#include "platform/overlay/Clip.h"

namespace game {
namespace {

/// This hero opens with a song and a dance, which the level clock waits for.
constexpr std::string_view dancingHero = "Pellick";
constexpr int danceTime = 4500;

/// Whether a point of the screen lies on the cancel button, the bar, the HUD's buttons or its status panel.
bool isOnHud(Point point) {
    // Limits grow with stageScale. At scale 2, (100, 500) is on the HUD because x is within 180
    // and y is past 460, whereas (200, 500) passes these limits, as the full-width bar starts at
    // 520.
    const auto [x, y] = WK_ObjectPooler::getPoint(point.x, point.y);
    const double scale = WK_World::stageScale;
    const bool onBarOrButtons =
        (x >= 0 && x <= 90 * scale && y > 230 * scale) || y >= 260 * scale || (x >= 315 * scale && y <= 50 * scale);
    const auto& hud = world().gameLevel->minimap;
    return onBarOrButtons || (hud && hud->isOnStatus({x, y}));
}

IntPoint touchedTile() {
    return world().screenToMap(WK_World::layerInGameMousePoint);
}

} // namespace

bool WK_VorulentInGameBar::isOverGoodGround() {
    return world().map->isGoodGround(touchedTile());
}

void WK_VorulentInGameBar::initMouseListeners() {
    listeners += world().layerInGame->onTouch.connect([this](const auto& event) { onTouch(event); });
    // While a dialog is up, onTouch returns early and would miss the lift, so the pending tap has
    // to be dropped when the dialog opens.
    listeners += WK_Warning::onShow().connect([this] { forgetTouch(); });
}

/// An open dialog keeps taps off the map as the touch guard does, and a touch that it came up over is forgotten.
void WK_VorulentInGameBar::onTouch(const display::TouchEvent& event) {
    const auto touches = event.touchesOn(*world().layerInGame);
    // A second finger spoils the tap for good: lifting back to one finger does not restore it, and
    // a new touch must begin.
    if (touches.size() > 1)
        clickBegin_ = false;
    if (WK_World::delayTouchCounter > 0 || WK_Warning::isShown() || touches.size() != 1)
        return;
    const display::Touch& touch = touches.front();
    if (touch.phase == display::TouchPhase::began) {
        clickBegin_ = true;
        circleArea_->visible = currentSpell_ != nullptr;
    } else if (touch.phase == display::TouchPhase::ended) {
        // The exchange comes first in the condition, so the pending tap is used up even when the
        // lift lands on the HUD.
        if (std::exchange(clickBegin_, false) && touch.position.y < WK_World::stageScreenHeight &&
            !WK_ScreenCaptureBar::shown && !isOnHud(touch.position))
            onInGameClick();
        circleArea_->visible = false;
    }
}

void WK_VorulentInGameBar::forgetTouch() {
    clickBegin_ = false;
    circleArea_->visible = false;
}

void WK_VorulentInGameBar::onInGameClick() {
    // A squad aimed at bad ground does nothing and stays selected, without a signal; only supports
    // report a refusal.
    if (selectedSquad_ && isOverGoodGround())
        placeSquad(*selectedSquad_);
    else if (currentSpell_ && isOverGoodGround())
        useSpell(*currentSpell_);
    else if (currentSpell_)
        onAction.emit(Action::supportRefused);
}

void WK_VorulentInGameBar::placeSquad(SquadSlot& slot) {
    WK_SquadXML& record = *slot.xml;
    WK_Status& profile = *world().playerStatus;
    // Endless mode ignores the saved level and fields its squads at level 1.
    const int level = isEndless() ? 1 : profile.unitLevelList.get(record.name, 1);
    // The music starts first, so that a hero who enters can silence it for a line.
    const bool dances = record.name == dancingHero;
    if (dances)
        world().playPellickSound();
    else if (!levelStarted)
        world().playSoundAfter();
    // On failure nothing has been counted or spent yet, and the squad stays selected for another
    // try.
    if (!std::make_shared<WK_Squad>(slot.xml, touchedTile())->createSquad(level, WK_World::layerInGameMousePoint))
        return;
    // The human spawner counts the player's squads against its cap too, and never gives the place back.
    ++WK_World::squadCounter;

    if (isEndless())
        slot.button.setQuantity(--profile.squadQuantity[record.name]);
    // Has to follow the decrement above. In endless mode a stock of 2 drops to 1 and the squad
    // stays available, then to 0 and it is spent; elsewhere one placement is enough.
    record.summoned = !isEndless() || profile.squadQuantity[record.name] <= 0;
    if (record.summoned)
        ++profile.summonedSquads[record.name];
    slot.button.setDimmed(record.summoned);

    levelStarted = world().startTimer = true;
    if (dances)
        world().delayStartTimer(danceTime);
    endSelection();
    onAction.emit(Action::squadPlaced);
}

void WK_VorulentInGameBar::useSpell(SupportSlot& slot) {
    WK_SpellXML& spell = *slot.xml;
    WK_Status& profile = *world().playerStatus;
    const Point centre = WK_World::layerInGameMousePoint;
    // Any support starts the clock, but levelStarted is left to createVirus and placeSquad.
    world().startTimer = true;
    ++profile.usedSpells[spell.name];
    const int charges = --profile.spellQuantity[spell.name];
    slot.button.setQuantity(charges);
    slot.button.setDimmed(charges <= 0);

    if (spell.spellType == "virus") {
        createVirus(centre);
    } else if (spell.spellType == "normal") {
        running_.castNormal(spell, centre);
        // After the last charge no cooldown runs, as the dimmed button already shows that the
        // support is used up.
        spell.coolDown = charges > 0;
    } else if (spell.spellType == "chain") {
        running_.castChain(spell, centre);
        spell.coolDown = charges > 0;
    } else if (spell.spellType == "trap") {
        // circleSize is in screen pixels, so the division returns it to level units: size 60 at
        // levelScale 2 gives 120 on screen and 60 here.
        running_.castTraps(spell, centre, circleSize(spell) / WK_World::levelScale);
        spell.coolDown = true;
    }
    endSelection();
    onAction.emit(Action::supportCast);
}

void WK_VorulentInGameBar::createVirus(Point centre) {
    // placeSquad sets the same flag, so a virus starts the music only if nothing has started the
    // level before it.
    if (!std::exchange(levelStarted, true))
        world().playSoundAfter();
    const Point start = WK_ObjectPooler::getPoint(centre.x, centre.y);
    WK_Bullet::fireVirus(world().screenToMap(start), start);
    // Emitted while the support is still armed; useSpell then ends the selection and emits
    // supportCast, so listeners get two actions for one virus.
    onAction.emit(Action::virusReleased);
}

} // namespace game
