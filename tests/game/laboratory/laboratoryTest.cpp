/*
 * Plays through the army management screen with simulated presses, drags and taps, and checks what
 * ends up in the profile, the world's squad and spell lists, the texts and the sounds. The fixture
 * gives each squad and spell the same prices and a cap of three, so the tests can reckon in round
 * numbers. A test first alters the records, then calls open(), which enters the world map, sets
 * the gold and opens the screen. Equipping shows in playerSquad and playerSpell only after
 * leave(), so the loadout is compared there. The tests of the guide clear armyTutorialDone again
 * before they enter the map.
 */
#include "game/core/numbers.h"
#include "game/data/WK_Parser.h"
#include "game/profile/WK_Status.h"
#include "game/worldmap/WK_WorldMapState.h"
#include "platform/overlay/Clip.h"
#include "platform/overlay/inspection.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The laboratory over a new campaign's world map, in a letterboxed window. Every item costs 100 to unlock and 10
/// more for each step, and waits for nothing.
class Laboratory : public GameTest {
protected:
    explicit Laboratory(runtime::Size screen = {1400, 700}) : GameTest(screen) {
        WK_World::savedIndex = "local0";
        status.newGame();
        status.armyTutorialDone = 1;
        for (const auto& squad : squads) {
            dropRequirements(*squad);
            squad->price = 100;
            squad->upgradePrice = 10;
            squad->maxLevel = 3;
        }
        for (const auto& spell : spells) {
            dropRequirements(*spell);
            spell->unlockPrice = 100;
            spell->upgradePrice = 10;
            spell->maxQuantity = 3;
        }
    }

    static void dropRequirements(Unlockable& item) {
        item.requirement.clear();
        item.requirementRegion.clear();
        item.requirementRegionAchieved = true;
    }
    static void requireRegion(Unlockable& item, const std::string& region) {
        item.requirementRegion.push_back({"undead", {{"undead", region}}});
    }
    // Has to run before open() for the screen to start with these squads owned; 0 in locked means
    // owned. The count must not exceed the number of squads.
    void unlockSquads(int count) {
        for (int i = 0; i < count; ++i)
            squads[i]->locked = 0;
    }

    // The gold is set after the map has settled and before the screen opens, so the screen starts
    // from exactly this amount. A second call enters the map afresh.
    void open(double gold) {
        manager().changeGameStateInstant(std::make_shared<WK_WorldMapState>());
        step(30);
        status.gold = gold;
        reopen();
    }
    // Leaves the gold and the map state as they are, which lets a test look at what the previous
    // visit left behind. The steps give the panel time to slide in.
    void reopen() {
        press("armyButton");
        step(20);
    }
    void leave() {
        press("ScreenArmyManagement/backButton");
        step(20);
    }

    static overlay::Clip& clip(std::string_view path) {
        return clipAt("ScreenArmyManagement").clip("menuCM/" + std::string(path));
    }
    static Point middleOf(std::string_view path) { return clip(path).globalBounds().centre(); }
    // Each of press, move and release gets a step of its own, so the screen meets them in separate
    // frames.
    void drag(std::string_view from, Point to) {
        down(0, middleOf(from));
        step();
        move(0, to);
        step();
        up(0);
        step();
    }
    // The end point is measured before the press, so it is where the target stood when the drag
    // began. Naming the same clip twice gives a press and release without movement.
    void drag(std::string_view from, std::string_view to) { drag(from, middleOf(to)); }

    void dismiss(std::string_view notice) { EXPECT_EQ(answerNotice(), notice); }
    /// The button is refused with one gold too few, and takes exactly the price.
    void buy(std::string_view button, int price) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(text("info/price"), toText(price));
        status.gold = price - 1;
        press(button);
        dismiss("You don't have enough gold");
        ASSERT_EQ(status.gold, price - 1);
        // With exactly the price in hand, a balance of 0 afterwards shows that neither more nor
        // less was taken.
        status.gold = price;
        press(button);
        ASSERT_EQ(status.gold, 0);
    }

    /// Taps through the first visit's guide, checking that its hand points at each control and that nothing else
    /// works meanwhile.
    void followTheGuide();

    // These references are bound once the GameTest base is constructed and before the
    // constructor's body, which already uses them.
    WK_Status& status = *world().playerStatus;
    SquadRecords& squads = world().undeadSquads;
    SpellRecords& spells = world().undeadSpells;
};

// Attack starts at 97, so the plus button and the large button take it to 99, and the next press
// is refused without a charge. The bonus of 198 is twice 99.
TEST_F(Laboratory, AnUpgradeStopsAtItsCapHoweverMuchGoldIsLeft) {
    status.attackLevel = 97;
    status.coinMagnetLevel = 2;
    open(1e7);
    press("passiveTab");
    // The list is emptied first, so it holds the sounds of this one press, and it is returned as a
    // copy because the next call empties it again.
    const auto soundsOf = [this](std::string_view button) {
        sounds.clear();
        press(button);
        return sounds;
    };
    press("magnet");
    EXPECT_THAT(soundsOf("upgradeButton"), ElementsAre("BuySound"));
    EXPECT_FALSE(shows("upgradeButton"));
    EXPECT_EQ(clip("managePassive/magnet").currentFrame(), 4);
    // A press that reached the hidden button would find the complete magnet free and leave it as it is.
    sounds.clear();
    status.gold = 0;
    overlay::PointerEvent stray;
    clip("info/upgradeButton").onPress.emit(stray);
    EXPECT_THAT(sounds, ElementsAre("BuySound"));
    EXPECT_EQ(status.coinMagnetLevel, 3);
    // Ample gold again, so that what stops the attack upgrades below is their cap and not the
    // money.
    status.gold = 1e7;

    press("selectAttack");
    EXPECT_THAT(soundsOf("buttonUpgradeAttack"), ElementsAre("BuySound"));
    EXPECT_THAT(soundsOf("upgradeButton"), ElementsAre("BuySound", "BuySound"));
    const double gold = status.gold;
    // For attack the large button gives one BuySound even when the purchase fails; the second
    // sound tells the outcome.
    EXPECT_THAT(soundsOf("upgradeButton"), ElementsAre("BuySound", "DeniedSound"));
    EXPECT_FALSE(shows("upgradeButton") || shows("buttonUpgradeAttack"));
    EXPECT_EQ(status.gold, gold);
    EXPECT_EQ(status.bonusDamage, 198);
}

// Choosing another skill disarms the plus button, so its first press only selects attack and the
// second one buys. The total of 3 also shows that the single press on buttonUpgradeChance, a plus
// button itself, bought nothing.
TEST_F(Laboratory, APlusButtonBuysOnlyOnceArmed) {
    open(10000);
    press("passiveTab");
    for (const char* other : {"selectSpeed", "buttonUpgradeChance", "magnet"}) {
        const int level = status.attackLevel;
        press(other);
        press("buttonUpgradeAttack");
        EXPECT_EQ(status.attackLevel, level);
        press("buttonUpgradeAttack");
        EXPECT_EQ(status.attackLevel, level + 1);
    }
    EXPECT_EQ(status.totalUpgrades, 3);
}

// The unlock costs 100, and each level costs 100 plus 10 for every level already reached: 110 for
// level 2, then 120 for level 3, the cap.
TEST_F(Laboratory, ASquadIsUnlockedEquippedAndLevelledToItsCap) {
    open(0);
    EXPECT_TRUE(shows("questionMark"));
    buy("unlockButton", 100);
    EXPECT_FALSE(shows("questionMark"));
    // Once the squad is owned, its picture holds one child for each of its characters in place of
    // the question mark.
    EXPECT_EQ(clip("info/photoBox/placeHolder/displaySprite").children().size(), squads[0]->chars.size());
    buy("upgradeButton", 110);
    EXPECT_EQ(text("info/level"), "lv 2");
    buy("upgradeButton", 120);
    EXPECT_EQ(text("info/price"), "MAXED");
    EXPECT_FALSE(shows("upgradeButton"));
    // The slot army0 has a level to show because the unlock also put the squad into the first free
    // slot.
    for (const char* field : {"info/level", "manageSquad/avail0/level", "manageSquad/army0/level"})
        EXPECT_EQ(text(field), "Lv 3");
}

TEST_F(Laboratory, SavedExperienceBecomesLevelsUpToTheCap) {
    unlockSquads(1);
    // Enough for the steps from 1 to 2 and from 2 to 3, with a million over. At the cap the rest
    // stays saved instead of being lost.
    status.unitExpList[squads[0]->name] =
        WK_World::getNextExp(*squads[0], 1) + WK_World::getNextExp(*squads[0], 2) + 1000000;
    open(0);
    EXPECT_EQ(text("info/level"), "Lv 3");
    EXPECT_EQ(status.unitExpList[squads[0]->name], 1000000);
}

// The last squad is free, so even with no gold it would light the tab's mark if it were counted.
// The dark mark shows that it is left out, while the fifteenth entry, avail14, is there.
TEST_F(Laboratory, SquadsBeyondTheFifteenthAreNotListed) {
    // Copies the record rather than the pointer, so that the price set below does not change
    // squads[0] too.
    while (squads.size() < 16)
        squads.push_back(std::make_shared<WK_SquadXML>(*squads[0]));
    squads.back()->price = 0;
    open(0);
    EXPECT_TRUE(shows("manageSquad/avail14"));
    EXPECT_FALSE(shows("squadTab/placeHolder"));
}

// Level 1 is already the cap here, yet MAXED may appear only after the purchase; before it the
// unlock price has to stand.
TEST_F(Laboratory, ALockedSquadWithOneLevelStillCostsItsPrice) {
    squads[0]->maxLevel = 1;
    open(0);
    buy("unlockButton", 100);
    EXPECT_EQ(text("info/price"), "MAXED");
    EXPECT_FALSE(shows("upgradeButton"));
}

// The unlock brings the first charge. Further charges cost 10 times the number they lead to, 20
// for the second and 30 for the third, which is the cap.
TEST_F(Laboratory, ASupportComesWithOneChargeAndIsStockedToItsCap) {
    spells[2]->locked = 1;
    open(0);
    press("spellTab");
    // The spell tab opens with the second spell selected, not with the virus in the first place.
    EXPECT_EQ(text("info/itemName"), spells[1]->name);
    EXPECT_EQ(text("manageSpell/avail2/level"), " 0");
    press("manageSpell/avail2");
    buy("unlockButton", 100);
    buy("buyMoreButton", 20);
    buy("buyMoreButton", 30);
    EXPECT_EQ(text("info/price"), "MAXED");
    EXPECT_FALSE(shows("buyMoreButton"));
    // Even a press that reached the hidden button would sell no charge beyond the cap, though the price is 0.
    overlay::PointerEvent stray;
    clip("info/buyMoreButton").onPress.emit(stray);
    EXPECT_EQ(status.spellQuantity.get(spells[2]->name), 3);
    // The slot is army2 because the first two spells already hold army0 and army1.
    for (const char* field : {"info/level", "manageSpell/avail2/level", "manageSpell/army2/level"})
        EXPECT_EQ(text(field), "3");
}

// One squad needs both another squad and a region, and the text names both. A region that the map
// does not know, such as "Nowhere", is no bar, so the third squad counts as available.
TEST_F(Laboratory, RequirementsBarTheUnlockAndSayWhatIsMissing) {
    squads[1]->requirement = squads[0]->name;
    requireRegion(*squads[1], "Seoul");
    requireRegion(*squads[2], "Nowhere");
    open(100);
    press("manageSquad/avail1");
    EXPECT_EQ(text("info/requirement"), "Requires\n" + squads[0]->name + "\nComplete\nSeoul");
    EXPECT_EQ(text("manageSquad/avail1/stat"), "Locked");
    EXPECT_EQ(text("manageSquad/avail2/stat"), "Available");
    EXPECT_FALSE(shows("unlockButton"));

    // Both conditions get met while the screen is open: the region here, the squad by spending the
    // 100 gold. The unlock button then appears although no gold is left, so it depends on the
    // requirements and not on the balance.
    world().parser->regionsVector.find("Seoul")->completed = true;
    press("manageSquad/avail0");
    press("unlockButton");
    EXPECT_EQ(text("manageSquad/avail1/stat"), "Available");
    press("manageSquad/avail1");
    EXPECT_TRUE(shows("unlockButton"));
    EXPECT_FALSE(shows("info/requirement"));
}

// A tab is marked as soon as something in it can be paid for, which here takes 100 gold in all
// three tabs. The barred squad costs nothing and must not light the mark by itself.
TEST_F(Laboratory, TabMarksFollowTheGold) {
    // Both prices are set to 100 to give the spell tab the same threshold as the others; the later
    // spells are barred so that none of them lights it.
    spells[1]->upgradePrice = spells[1]->unlockPrice = 100;
    for (std::size_t i = 2; i < spells.size(); ++i)
        requireRegion(*spells[i], "Seoul");
    squads[1]->price = 0;
    requireRegion(*squads[1], "Seoul");
    for (const int gold : {99, 100}) {
        open(gold);
        for (const std::string tab : {"squadTab", "spellTab", "passiveTab"})
            EXPECT_EQ(shows(tab + "/placeHolder"), gold == 100) << tab << " with " << gold;
    }
    // The purchase takes all 100 gold, so the marks must go out in the other two tabs as well,
    // without the screen being opened again.
    press("unlockButton");
    EXPECT_FALSE(shows("squadTab/placeHolder") || shows("spellTab/placeHolder") || shows("passiveTab/placeHolder"));
}

// Two visits without a look at the entry leave the star on. Selecting the entry removes it, and
// the third visit shows that this is remembered.
TEST_F(Laboratory, ANewItemKeepsItsStarUntilItIsLookedAt) {
    squads[3]->newItem = 1;
    open(0);
    open(0);
    EXPECT_TRUE(shows("avail3/star"));
    press("manageSquad/avail3");
    EXPECT_FALSE(shows("avail3/star"));
    EXPECT_FALSE(clip("manageSquad/avail0").filters.glow) << "the first entry is no longer the selected one";
    open(0);
    EXPECT_FALSE(shows("avail3/star"));
}

// Squads 0 to 2 are owned and squad 3 is locked. The drag of the locked one does nothing, and
// neither a mere press nor a drop from the list outside the slots changes the loadout. Slots 1 and
// 3 then hold squads 1 and 0, and leaving writes them in slot order without the gaps.
TEST_F(Laboratory, DraggingEquipsMovesReplacesAndUnequips) {
    unlockSquads(3);
    open(0);
    press("manageSquad/avail2");
    drag("manageSquad/avail3", "manageSquad/army0");
    drag("manageSquad/avail0", "manageSquad/army3");
    drag("manageSquad/avail1", "manageSquad/army1");
    drag("manageSquad/avail1", middleOf("info"));
    EXPECT_TRUE(world().playerSquad.empty());
    leave();
    EXPECT_THAT(world().playerSquad, ElementsAre(squads[1], squads[0]));

    // The slots are still 1 and 3, not moved together. Squad 0 goes from slot 3 to slot 0, a drop
    // on its own slot changes nothing, and squad 2 replaces squad 1 in slot 1.
    reopen();
    drag("manageSquad/army3", "manageSquad/army0");
    drag("manageSquad/army0", "manageSquad/army0");
    drag("manageSquad/avail2", "manageSquad/army1");
    leave();
    EXPECT_THAT(world().playerSquad, ElementsAre(squads[0], squads[2]));

    reopen();
    // A slot is emptied either by dropping its squad outside the slots or by its remove button.
    // Afterwards nothing is selected, hence the empty name.
    drag("manageSquad/army0", middleOf("info"));
    press("manageSquad/army1/remove");
    EXPECT_EQ(text("info/itemName"), "");
    leave();
    EXPECT_TRUE(world().playerSquad.empty());
}

TEST_F(Laboratory, AnUnlockWithEverySlotTakenStands) {
    unlockSquads(4);
    // A copy of the list, to compare with after the screen has written playerSquad.
    const SquadRecords firstFour(squads.begin(), squads.begin() + 4);
    world().playerSquad = firstFour;
    open(100);
    press("manageSquad/avail4");
    // The purchase goes through although no slot is free; the notice concerns only the equipping.
    press("unlockButton");
    dismiss("Slot full\nClick and Drag to equip");
    leave();
    EXPECT_EQ(squads[4]->locked, 0);
    EXPECT_EQ(world().playerSquad, firstFour);
}

// The first squad in the loadout is still locked. Opening and leaving the screen drops it, and the
// owned one stays.
TEST_F(Laboratory, ASquadThatWasLockedAgainLeavesTheLoadout) {
    unlockSquads(1);
    world().playerSquad = {squads[1], squads[0]};
    open(0);
    leave();
    EXPECT_THAT(world().playerSquad, ElementsAre(squads[0]));
}

// The virus is spells[0] in slot 0. Dragging it away only selects it, and dragging another spell
// onto it is refused with a notice, after which that spell is still in its own slot.
TEST_F(Laboratory, TheVirusNeverLeavesItsSlot) {
    open(0);
    press("spellTab");
    EXPECT_FALSE(shows("manageSpell/army0/remove"));
    drag("manageSpell/army0", "manageSpell/army3");
    EXPECT_EQ(text("info/price"), "MAXED");
    drag("manageSpell/army1", "manageSpell/army0");
    dismiss("Default cannot be changed");
    leave();
    EXPECT_THAT(world().playerSpell, ElementsAre(spells[0], spells[1]));
}

// A slot is pressed before each change of tab, and the next drag begins on the tab button. If the
// earlier press still counted, the drop on the info panel would unequip the squad, or the drop on
// a slot would move a spell.
TEST_F(Laboratory, ShowingATabArmsNoDrag) {
    unlockSquads(1);
    world().playerSquad = {squads[0]};
    open(0);
    press("manageSquad/army0");
    drag("spellTab", "info");
    press("manageSpell/army0");
    drag("spellTab", "manageSpell/army3");
    drag("squadTab", "info");
    leave();
    EXPECT_THAT(world().playerSquad, ElementsAre(squads[0]));
    EXPECT_THAT(world().playerSpell, ElementsAre(spells[0], spells[1]));
    EXPECT_THAT(sounds, testing::Not(Contains("EquipSound")));
}

TEST_F(Laboratory, ACellExplainsItselfWhilePressed) {
    open(0);
    down(0, middleOf("info/attribute0"));
    step();
    EXPECT_TRUE(shows("ToolTipClip"));
    // The finger stays down all the time. Sliding to another cell closes the explanation and does
    // not open one for the new cell.
    move(0, middleOf("info/attribute8"));
    step();
    EXPECT_FALSE(shows("ToolTipClip"));
}

// The single press clears the box. Its state is found in the profile after leaving, and the
// reopened screen shows it as frame 1.
TEST_F(Laboratory, ReopeningKeepsTheTabAndTheCheckBox) {
    open(0);
    press("spellTab");
    press("checkAutoShowLab");
    leave();
    EXPECT_FALSE(status.autoShowLabChecked);
    reopen();
    EXPECT_TRUE(shows("manageSpell"));
    EXPECT_EQ(clip("checkAutoShowLab").currentFrame(), 1);
}

void Laboratory::followTheGuide() {
    // open() is of no use here, since it waits for the panel to come to rest, and the guide's
    // first texts have to be tapped before that.
    status.armyTutorialDone = 0;
    manager().changeGameStateInstant(std::make_shared<WK_WorldMapState>());
    step(30);
    // The first texts are tapped away while the panel is still sliding in.
    press("armyButton");
    // The order is the guide's own: each control works only when its turn has come.
    for (const char* control : {"manageSquad/avail0", "info/unlockButton", "passiveTab/button",
                                "managePassive/buttonUpgradeLifespan", "managePassive/buttonUpgradeSpeed"}) {
        SCOPED_TRACE(control);
        // Several texts may come before a control, so they are tapped until none is left and the
        // hand is free to point.
        while (shows("ScreenTutorialArmy"))
            press("ScreenTutorialArmy");
        step(20);
        const std::string selected = text("info/itemName");
        // Controls that are hidden or covered cannot be pressed and are passed over; those that
        // can be must leave the selection as it was.
        for (const char* locked : {"ScreenArmyManagement/backButton", "spellTab", "avail1", "selectAttack", "magnet"})
            if (canPress(locked))
                press(locked);
        EXPECT_EQ(text("info/itemName"), selected);

        // The clip's origin is the fingertip. The tap goes to this point and not to the control,
        // so a hand that points elsewhere would not move the guide on.
        const Point fingertip = overlay::findInstance("CursorTouch")->localToGlobal({});
        const Rect box = clip(control).globalBounds();
        ASSERT_TRUE(box.contains(fingertip));
        // The point may be off the middle by less than a quarter of the height: under 10 px for a
        // control 40 px high.
        EXPECT_LT(std::abs(fingertip.y - box.centre().y), box.height / 4) << "it points at the middle of the control";
        status.gold = 100;
        tap(fingertip);
    }
    press("buttonUpgradeSpeed");
    press("ScreenTutorialArmy");
    press("ScreenTutorialArmy");
    // There is gold enough for another level, so only the disarmed button holds speed at 1: the
    // press just selects it again.
    status.gold = 1000;
    press("buttonUpgradeSpeed");
    EXPECT_EQ(status.speedLevel, 1) << "the end of the guide disarms the plus button";
    // The guide must not start again on the second visit.
    leave();
    reopen();
    EXPECT_FALSE(shows("ScreenTutorialArmy") || shows("CursorTouch"));
}

TEST_F(Laboratory, TheGuidesHandPointsAtEachControlAndOnlyThatOneWorks) {
    followTheGuide();
}

/// A window in which the design space is narrower than the viewport, so that it stands lower than its top.
class NarrowLaboratory : public Laboratory {
protected:
    NarrowLaboratory() : Laboratory({900, 700}) {}
};

// The same walk with the design space shifted in the window. Control and hand are compared in
// global coordinates, so a hand placed without regard to the shift would miss.
TEST_F(NarrowLaboratory, TheGuidesHandPointsAtEachControl) {
    followTheGuide();
}

// The guide asks for two levels that can no longer be bought, and has to finish all the same. The
// limit of 20 taps turns a guide that is stuck into a failure instead of an endless loop.
TEST_F(Laboratory, TheGuideEndsEvenIfItsUpgradesAreAtTheirCaps) {
    status.armyTutorialDone = 0;
    status.lifeSpanLevel = WK_Status::lifeSpanMax;
    status.speedLevel = WK_Status::speedMax;
    open(1000);
    for (int taps = 0; taps < 20 && (shows("ScreenTutorialArmy") || shows("CursorTouch")); ++taps) {
        if (shows("ScreenTutorialArmy"))
            press("ScreenTutorialArmy");
        else
            tap(overlay::findInstance("CursorTouch")->localToGlobal({}));
    }
    EXPECT_FALSE(shows("ScreenTutorialArmy") || shows("CursorTouch"));
}

// With no gold, both the unlock and the Lifespan level are refused, one notice each. The guide
// goes on after the first, and after the second it ends without its praise.
TEST_F(Laboratory, TheGuidePraisesNoRefusedLevelAndThenLetsThePlayerGo) {
    status.armyTutorialDone = 0;
    status.lifeSpanLevel = status.speedLevel = 1;
    open(0);
    Names notices;
    Names texts;
    for (int taps = 0; taps < 20 && (shows("ScreenTutorialArmy") || shows("CursorTouch")); ++taps) {
        // A notice is answered before anything else, since it may be open together with a text or
        // the hand.
        if (shows("WarningSmall")) {
            notices.push_back(answerNotice());
        } else if (shows("ScreenTutorialArmy")) {
            texts.push_back(text("ScreenTutorialArmy/info/tutorialText"));
            press("ScreenTutorialArmy");
        } else {
            tap(overlay::findInstance("CursorTouch")->localToGlobal({}));
        }
    }
    EXPECT_THAT(texts, Contains("Tap on Lifespan"));
    EXPECT_THAT(texts, Not(Contains("Great! Now your zombies will rot slower")));
    // The second notice is still open when the guide has gone and the loop has ended, so it is
    // collected here.
    notices.push_back(answerNotice());
    EXPECT_THAT(notices, ElementsAre("You don't have enough gold", "You don't have enough gold"))
        << "the unlock leads on whether or not it was paid for, the Lifespan level only once bought";
    EXPECT_EQ(status.lifeSpanLevel, 1);
    leave();
    EXPECT_FALSE(shows("ScreenArmyManagement"));
}

} // namespace
} // namespace game
