/*
 * Builds the command bar from the player's loadout, connects its buttons and keeps their cooldown
 * display current. The loadout's squads and supports become slots, each pairing a button with its
 * shared record, and the button handlers keep references to those slots. Selection and casting
 * change the records; the update here then advances cooldowns and redraws the affected buttons.
 * The markers that follow the finger live on the menu layer beside the bar's clip, so they are
 * made and removed separately.
 */
#include "game/play/WK_VorulentInGameBar.h"

#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_World.h"
#include "game/data/WK_SpellXML.h"
#include "game/data/WK_SquadXML.h"
#include "game/play/supportEffects.h"
#include "game/profile/WK_Status.h"
#include "platform/overlay/Clip.h"

namespace game {
namespace {

std::string toolTipOf(const Unlockable& record, const std::string& special = {}) {
    std::string html = "<font size='13' color='#ff7700'><b>" + record.name + "</b></font><br/>" +
                       "<font size='11' color='#666666'>" + record.description + "</font><br/><br/>";
    // Squads pass their special description, while supports pass none and so get no such line.
    if (!special.empty())
        html += "<font size='11' color='#666666'><b>Special: " + special + "</b></font><br/>";
    return html;
}

std::shared_ptr<overlay::Clip> addMarker(std::string_view className) {
    auto marker = overlay::Clip::create(className);
    // The markers sit under the finger, so they must not take the touch meant for the map.
    marker->setInteractive(false);
    marker->visible = false;
    WK_NativeOverlay::layerMenu->addChild(marker);
    return marker;
}

} // namespace

bool WK_VorulentInGameBar::isEndless() {
    return WK_World::currentInGame.is(StateKind::endless);
}

void WK_VorulentInGameBar::init() {
    WK_MenuBar::init();
    // Goes straight to summonSpell, so the level opens with the first support in hand and no
    // supportArmed signal. The slots must be filled by then.
    if (!spellArray_.empty())
        summonSpell(spellArray_.front());
}

void WK_VorulentInGameBar::initClip() {
    circleArea_ = addMarker("CircleArea");
    crossSign_ = addMarker("CrossSign");
    clip2 = overlay::Clip::create("ScreenBLMenu");
    clip2->setScale(WK_World::stageScale);
    clip2->x = (WK_World::stageScreenWidth - clip2->width()) / 2;
    clip2->node("cancelButton").visible = false;
    writeEndingMessage("");
    getArmyPic();
    getSpellPic();
}

void WK_VorulentInGameBar::getArmyPic() {
    WK_Status& profile = *world().playerStatus;
    const SquadRecords& loadout = world().playerSquad;
    for (const auto& squad : loadout) {
        // In endless mode a squad is spent when its stock is zero or less; elsewhere each squad
        // starts the level available, whatever the last level left in the shared record.
        squad->summoned = isEndless() && profile.squadQuantity[squad->name] <= 0;
        // try_emplace leaves saved progress alone; only a squad without an entry starts at level 1
        // with no experience.
        profile.unitLevelList.try_emplace(squad->name, 1);
        profile.unitExpList.try_emplace(squad->name, 0);
    }
    for (std::size_t i = 0; i < WK_Status::loadoutSize; ++i) {
        const CommandButton button(clip2->clip("unitButton" + std::to_string(i)));
        // A place beyond the loadout gets no slot, so listenerSwitch2 never connects its button.
        // With two squads, only buttons 0 and 1 become usable.
        if (i >= loadout.size())
            continue;
        button.fillWithSquad(loadout[i]->iconClass);
        button.setDimmed(loadout[i]->summoned);
        if (isEndless())
            button.setQuantity(profile.squadQuantity.get(loadout[i]->name));
        squadArray_.push_back({button, loadout[i]});
    }
}

void WK_VorulentInGameBar::getSpellPic() {
    WK_Status& profile = *world().playerStatus;
    for (std::size_t i = 0; i < WK_Status::loadoutSize; ++i) {
        CommandButton button(clip2->clip("spellButton" + std::to_string(i)));
        if (i >= world().playerSpell.size())
            continue;
        const auto& spell = world().playerSpell[i];
        // Records outlive the bar, so a cooldown left running in an earlier level has to be reset
        // here.
        spell->coolDown = false;
        spell->delayCounter = 0;
        profile.spellLevelList.try_emplace(spell->name, 1);
        const int charges = profile.spellQuantity[spell->name];
        button.fillWithSupport(spell->iconClass);
        button.setQuantity(charges);
        button.setDimmed(charges <= 0);
        spellArray_.push_back({button, spell});
    }
}

void WK_VorulentInGameBar::initListeners() {
    listenerSwitch2();
    listenerSwitch3();
    buttonListeners_ += clip2->node("cancelButton").onPress.connect([this](auto&) { cancel(); });
}

void WK_VorulentInGameBar::listenerSwitch2() {
    for (SquadSlot& slot : squadArray_)
        slot.button.connect(buttonListeners_, toolTipOf(*slot.xml, slot.xml->specialDescription),
                            [this, &slot] { selectSquad(slot); });
}

void WK_VorulentInGameBar::listenerSwitch3() {
    for (SupportSlot& slot : spellArray_)
        slot.button.connect(buttonListeners_, toolTipOf(*slot.xml), [this, &slot] { armSupport(slot); });
}

void WK_VorulentInGameBar::listenerSwitch1() {
    // This drops the cancel button's handler too, and the other two switches do not restore it;
    // only initListeners connects it.
    buttonListeners_.clear();
}

void WK_VorulentInGameBar::destroyListeners() {
    buttonListeners_.clear();
    WK_MenuBar::destroyListeners();
}

void WK_VorulentInGameBar::destroy() {
    // endSelection still uses clip2, the slots and both markers, so the base destroy must leave
    // them usable and the markers can only be removed after it.
    WK_MenuBar::destroy();
    running_.destroy();
    endSelection();
    circleArea_->removeFromParent();
    crossSign_->removeFromParent();
}

void WK_VorulentInGameBar::update(int elapsedTime) {
    // Placed on every update, so that the icon or circle keeps up with the finger and the camera.
    drawSpellOrUnitNearMouse();
    updateCoolDowns(elapsedTime);
    running_.update(elapsedTime);
}

void WK_VorulentInGameBar::updateCoolDowns(int elapsedTime) {
    for (const auto& [button, spell] : spellArray_) {
        if (!spell->coolDown)
            continue;
        const int total = WK_World::getDelay(spell->delay, spell->delayMultiplier, levelOf(*spell));
        // Keeps the time before this step for the pie. With a total of 10000, a counter of 2500
        // draws 0.25; at 9900 a step of 200 reaches 10100, which ends the cooldown, resets the
        // counter and draws 1.
        const int before = std::exchange(spell->delayCounter, spell->delayCounter + elapsedTime);
        spell->coolDown = spell->delayCounter < total;
        if (!spell->coolDown)
            spell->delayCounter = 0;
        // The division happens only while the counter is below the total, so a total of zero ends
        // the cooldown without dividing.
        button.drawPie(spell->coolDown ? static_cast<double>(before) / total : 1);
        // A support whose cooldown has ended stays dimmed if it has no charges left.
        button.setDimmed(spell->coolDown || world().playerStatus->spellQuantity.get(spell->name) <= 0);
    }
}

void WK_VorulentInGameBar::writeEndingMessage(std::string_view text) const {
    overlay::TextField& message = clip2->text("endingMessage");
    message.setText(text);
    message.visible = !text.empty();
    clip2->node("endingPanel").visible = message.visible;
}

} // namespace game
