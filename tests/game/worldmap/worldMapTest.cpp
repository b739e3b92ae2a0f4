/*
 * Drives the world map screen with presses and drags on a loaded game, and checks which continents
 * and cities it shows, unlocks and lets the player press. Tests write to the shared profile, map
 * and region records first, because the screen works out locks and markers from them on arrival,
 * and then call enter(). The screen has two levels: worldMenuBar holds the continents, and
 * regionMenuBar the cities of one continent; the latter is null while the world is shown. Moving
 * between them takes frames, so the helpers step after each press.
 */
#include "game/worldmap/WK_RegionMenuBar.h"
#include "game/worldmap/WK_WorldMapMenuBar.h"
#include "game/worldmap/WK_WorldMapState.h"
#include "platform/overlay/Clip.h"
#include "support/LoadedGame.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr int slideFrames = 20;

class WorldMap : public LoadedGame {
protected:
    // The slot name is the one that a test later loads again. With autoShowLabChecked off, a
    // return from a level does not open the laboratory over the map; a test that wants it turns
    // the flag on.
    WorldMap() {
        WK_World::savedIndex = "slot";
        profile().autoShowLabChecked = false;
    }

    // A name in fromMap makes this an arrival from a level on that map, which can bring up the
    // follow screen or the laboratory; closeLabForce keeps the laboratory shut.
    void enter(std::string_view fromMap = {}, bool closeLabForce = false) {
        ASSERT_TRUE(changeTo<WK_WorldMapState>(parser().mapsVector.find(fromMap), closeLabForce));
        settle();
        step(2 * slideFrames);
    }
    // Steps on for 40 frames, twice the length of a slide, so that the next press meets a screen
    // at rest. Where a press leads to another state, tests call press() and wait for that state
    // instead.
    void use(std::string_view path) {
        press(path);
        step(2 * slideFrames);
    }
    void menu(const std::string& button) { use("ScreenMapMenu/menuBM/" + button); }
    void openMap(int index) { use("ScreenWorldMap/map" + std::to_string(index)); }

    static WK_WorldMapState& screen() { return *WK_WorldMapState::current(); }
    // Needs an open continent: regionMenuBar is null in the world view, so call openMap() or
    // showRegionBar() first.
    static overlay::Clip& continent() { return *screen().regionMenuBar->clip2; }
    // A destroyed city is marked completed as well, so destroyed is a step beyond completed and
    // not an alternative to it.
    static void conquer(std::string_view city, bool destroyed = false) {
        region(city).locked = false;
        region(city).completed = true;
        region(city).destroyed = destroyed;
    }

    static Names openMaps() {
        Names names;
        for (std::size_t index = 0; index < parser().mapsVector.size(); ++index) {
            const WK_WorldMapXML& record = *parser().mapsVector[index];
            // Checks the screen against the record for locked maps too, so a continent that shows
            // although it is locked fails here and not just in the returned list.
            EXPECT_EQ(shows("ScreenWorldMap/map" + std::to_string(index)), !record.locked) << record.name;
            if (!record.locked)
                names.push_back(record.name);
        }
        return names;
    }
    /// The frame label of each marker that shows.
    static Names markers(const overlay::Clip& map) {
        Names labels;
        // The search ends at the first index without a clip, while hidden markers are merely
        // skipped. A label's place in the result therefore equals its level number only if no
        // earlier marker is hidden.
        for (int index = 0; const overlay::Clip* marker = map.find("level" + std::to_string(index)); ++index)
            if (marker->visible)
                labels.push_back(marker->currentLabel());
        return labels;
    }
};

TEST_F(WorldMap, NewPlayerIsPointedAtAsiaAndThenAtBeijing) {
    profile().gold = 1250000;
    enter();
    EXPECT_THAT(openMaps(), ElementsAre("Asia", "Snow Pole"));
    EXPECT_THAT(markers(screen().worldMenuBar->clip2->clip("map0")), ElementsAre("open"));
    EXPECT_EQ(text("ScreenWorldMap/CursorTouch/txt"), "START HERE");
    EXPECT_EQ(text("menuTL/orbs"), "1250000");
    EXPECT_FALSE(shows("worldButton") || shows("hardMode"));

    openMap(0);
    EXPECT_EQ(world().currentMapName, "Asia");
    EXPECT_EQ(world().currentWorldMapXML.get(), &map("Asia"));
    EXPECT_EQ(text("mapClip0/CursorTouch/txt"), "START HERE");
    use("mapClip0/level0");
    EXPECT_EQ(text("MapStats/townName"), "Beijing");
    use("MapStats/closeBut");
    EXPECT_EQ(continent().clip("level0").currentLabel(), "open");

    menu("worldButton");
    EXPECT_FALSE(screen().regionMenuBar || shows("mapClip0/level1") || shows("MapStats") || shows("worldButton"));
    EXPECT_TRUE(canPress("ScreenWorldMap/map10"));
    EXPECT_EQ(screen().worldMenuBar->clip2->clip("map0").currentLabel(), "normal");
}

// Asia being destroyed opens the continent after it, while Europe opens through its own flag
// alone.
TEST_F(WorldMap, MapOpensAfterAConqueredOneOrWhenUnlockedAndArrivalSavesThat) {
    map("Asia").destroyed = true;
    map("Europe").locked = false;
    profile().firstTutorial = 1;
    enter();
    EXPECT_THAT(openMaps(), ElementsAre("Asia", "Indonesia-Australia", "Europe", "Snow Pole"));
    EXPECT_FALSE(shows("CursorTouch"));

    // Reading the slot back replaces what is in memory, so the map can be unlocked here only if
    // the arrival has already saved it.
    profile().loadGame("slot");
    EXPECT_FALSE(map("Indonesia-Australia").locked);
}

// Arriving at the world view leaves Singapore locked although Seoul before it is destroyed.
// Opening the continent unlocks it, and a third marker, "open", joins the two that were there.
TEST_F(WorldMap, OnlyTheCityPanelPassesTheChainOnFromADestroyedCity) {
    conquer("Beijing");
    conquer("Seoul", true);
    enter();
    EXPECT_THAT(markers(screen().worldMenuBar->clip2->clip("map0")), ElementsAre("completed", "destroyed"));
    EXPECT_TRUE(region("Singapore").locked);

    openMap(0);
    EXPECT_THAT(markers(continent()), ElementsAre("completed", "destroyed", "open"));
    EXPECT_FALSE(region("Singapore").locked);
    EXPECT_EQ(continent().clip("area1").currentLabel(), "infected");
    EXPECT_EQ(continent().clip("area2").currentLabel(), "healthy");
}

// Darwin is conquered, which would normally open the city that follows, but Weskan Office stays
// hidden in both views until its own record is unlocked.
TEST_F(WorldMap, HiddenTownIsNotOpenedByTheCityBeforeIt) {
    map("Asia").destroyed = true;
    conquer("Darwin");
    enter();
    EXPECT_FALSE(shows("map1/level7"));
    openMap(1);
    EXPECT_FALSE(shows("mapClip1/level7"));

    region("Weskan Office").locked = false;
    enter();
    EXPECT_TRUE(shows("map1/level7"));
}

// Walks through the cities in record order, unlocking one, checking it and then conquering it, so
// each is tested with its predecessors conquered and its successors not yet reached. The order of
// these steps is what makes the city under test the next to play.
TEST_F(WorldMap, EveryCityCanBeReachedWhenItIsNextToPlay) {
    profile().firstTutorial = 1;
    for (const auto& continentRecord : parser().mapsVector)
        continentRecord->locked = false;
    enter();
    for (std::size_t index = 0; index < parser().mapsVector.size(); ++index) {
        const auto& record = parser().mapsVector[index];
        EXPECT_TRUE(canPress("ScreenWorldMap/map" + std::to_string(index))) << record->name;
    }
    for (const auto& record : parser().mapsVector) {
        for (std::size_t index = 0; index < record->regions.size(); ++index) {
            const std::string& city = record->regions[index].text("name");
            region(city).locked = false;
            screen().showRegionBar(record);
            step(slideFrames);
            EXPECT_TRUE(canPress(record->mapClass + "/level" + std::to_string(index))) << city;
            conquer(city);
        }
    }
}

TEST_F(WorldMap, DragStopsAtTheMapsEdgeAndNotUnderAPanel) {
    // Each input gets a frame of its own, so that press, movement and release are seen one after
    // the other.
    const auto dragBy = [this](Point shift) {
        const Point start{300, 300};
        down(0, start);
        step();
        move(0, {start.x + shift.x, start.y + shift.y});
        step();
        up(0);
        step();
    };
    enter();
    screen().showRegionBar(parser().mapsVector.find("Africa"));
    step(slideFrames);
    // Dragging sideways by 40 must leave x at this value, so only the vertical position can change
    // on this map.
    const double centred = continent().x;

    dragBy({40, 290});
    EXPECT_EQ(continent().position(), (Point{centred, 0}));
    dragBy({0, -30});
    EXPECT_EQ(continent().y, -30);
    // From -30 this would lead to -320, but the map stops as soon as its lower edge reaches 540.
    dragBy({0, -290});
    EXPECT_EQ(continent().y + continent().height(), 540);

    const Point before = continent().position();
    menu("achieveButton");
    EXPECT_FALSE(shows("ScreenMapMenu"));
    // The map is at its lower limit, so a drag of 50 downwards is one it could follow; the same
    // drag does move it once the panel is closed.
    dragBy({0, 50});
    EXPECT_EQ(continent().position(), before);
    use("ScreenAchievements/backButton");
    dragBy({0, 50});
    EXPECT_EQ(continent().y, before.y + 50);
    EXPECT_TRUE(shows("worldButton"));
}

TEST_F(WorldMap, ReturnFromALevelUnlocksTheNextCityAndIgnoresPressesOnTheUnseenWorld) {
    conquer("Beijing", true);
    // The state is changed directly and no frame is stepped before the first checks. Seoul must
    // therefore be unlocked by the change itself, and the world must refuse presses until the
    // slides are over.
    manager().changeGameStateInstant(std::make_shared<WK_WorldMapState>(parser().mapsVector.find("Asia")));
    EXPECT_FALSE(region("Seoul").locked);
    EXPECT_FALSE(canPress("ScreenWorldMap/map0"));
    step(2 * slideFrames);
    EXPECT_FALSE(screen().regionMenuBar);
    EXPECT_TRUE(canPress("ScreenWorldMap/map0"));
}

TEST_F(WorldMap, ReturnFromALevelOpensFollowUsOnceAndOtherwiseTheLaboratory) {
    // The laboratory is recognised indirectly: something has hidden the menu, and it is not the
    // follow screen.
    const auto laboratoryOpen = [] { return !shows("ScreenMapMenu") && !shows("ScreenFollow"); };
    profile().autoShowLabChecked = true;
    WK_World::fbOutCounter = 4;
    // Arriving without a map name opens neither screen, even with the counter and the flag already
    // set.
    enter();
    EXPECT_TRUE(shows("ScreenMapMenu"));

    enter("Asia");
    EXPECT_TRUE(shows("ScreenFollow"));
    screen().hideFollow();
    step(slideFrames);
    EXPECT_TRUE(shows("ScreenMapMenu") && canPress("ScreenWorldMap/map0"));

    enter("Asia");
    EXPECT_TRUE(laboratoryOpen());
    enter("Asia", true);
    EXPECT_FALSE(laboratoryOpen());
}

TEST_F(WorldMap, LeaderboardHasNoButtonButGivesTheMapBackWhenItLeavesByItself) {
    enter();
    EXPECT_FALSE(shows("scoreButton"));
    screen().showHighscore();
    step(slideFrames);
    EXPECT_TRUE(shows("ScreenHiscore") && !shows("ScreenMapMenu") && !shows("ScreenWorldMap"));
    // Nothing is pressed here; the leaderboard has to go away on its own and bring back both the
    // menu and the map.
    stepUntil([] { return !shows("ScreenHiscore"); });
    EXPECT_TRUE(shows("ScreenMapMenu") && shows("ScreenWorldMap"));
}

TEST_F(WorldMap, TriviaKeepsTheScreenAsItWas) {
    enter();
    openMap(0);
    const auto kept = WK_WorldMapState::current();
    menu("newsButton");
    until("WK_TriviaState");
    EXPECT_FALSE(shows("ScreenMapMenu"));
    press("ScreenResult/backButton");
    until("WK_WorldMapState");
    EXPECT_EQ(WK_WorldMapState::current(), kept);
    EXPECT_TRUE(canPress("worldButton") && canPress("mapClip0/level0"));
}

TEST_F(WorldMap, EndingFollowsAsSoonAsTheGateIsStillOnceEveryCityIsDestroyed) {
    // Weskan Office is completed but not destroyed, and that single city is enough to hold back
    // the ending.
    for (const auto& city : parser().regionsVector)
        conquer(city->name, city->name != "Weskan Office");
    enter();
    EXPECT_FALSE(profile().destroyAll || manager().gateMoving());

    // The record changes while the screen is already open, so the ending must be noticed without
    // another arrival.
    conquer("Weskan Office", true);
    until("WK_EndingState", 7 * runtime::framesPerSecond);
    EXPECT_TRUE(profile().destroyAll);

    parser().resetRegion();
    changeTo<WK_WorldMapState>();
    until("WK_EndingState", 4 * runtime::framesPerSecond);
}

TEST_F(WorldMap, HarderModeLocksTheWorldAgain) {
    profile().completedTheGame = true;
    map("Europe").locked = false;
    enter();
    menu("hardMode");
    // Confirming starts the world afresh: Europe, unlocked above, is locked again, and the button
    // is gone.
    press("WarningSmall/okButton");
    settle();
    EXPECT_EQ(profile().totalFinishedTheGame, 1);
    EXPECT_THAT(openMaps(), ElementsAre("Asia", "Snow Pole"));
    EXPECT_FALSE(shows("hardMode"));
}

} // namespace
} // namespace game
