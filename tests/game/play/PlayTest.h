#pragma once

#include "game/data/WK_Parser.h"
#include "game/play/WK_VorulentInGameState.h"
#include "game/profile/WK_Status.h"
#include "game/units/WK_Character.h"
#include "platform/overlay/Clip.h"
#include "platform/overlay/inspection.h"
#include "support/GameTest.h"

namespace game {

/// A new profile with one squad, about to play a city without challenges: an open field with one wall and one civilian.
class PlayTest : public GameTest {
protected:
    static constexpr Point field{300, 140};
    static constexpr Point wall{48, 112};
    /// Ground that a dialog's box leaves uncovered on the wide screen.
    static constexpr Point besideTheBox{460, 200};

    explicit PlayTest(runtime::Size screen = {1136, 640}) : GameTest(screen) {
        profile().newGame();
        world().playerSquad = {world().undeadSquads.front()};
        world().currentMapName = world().parser->mapsVector[0]->name;
        world().currentRegionXML = world().parser->regionsVector[0];
        region().levelName = "Fixture";
        region().achievements.clear();
        level.rows[2].replace(0, 3, "###");
        level.rows[3].replace(0, 3, "###");
        level.properties = {{"squadMax", "1"}};
        level.squads = {{"Male Civilian 01", "1"}};
    }

    static WK_RegionMapXML& region() { return *world().currentRegionXML; }
    static overlay::Clip& button(const std::string& name) { return clipAt("ScreenBLMenu/" + name); }

    /// Opens the level up to its blind. The humans stand still, in a corner that no shot from `field` reaches.
    template <class State = WK_VorulentInGameState>
    std::shared_ptr<State> open() {
        FixtureLevel::install("Fixture", level.tmx());
        auto state = std::make_shared<State>();
        manager().changeGameStateInstant(state);
        step();
        for (const auto& human : world().unitListEnemy) {
            human->position = {16, 16};
            human->effectStun(1000000);
            human->effectInvincible(1000000);
        }
        return state;
    }

    template <class State = WK_VorulentInGameState>
    void start() {
        open<State>();
        press("BlindWarning");
        waitForGuard();
    }

    void waitForGuard() {
        stepUntil([] { return WK_World::delayTouchCounter <= 0; });
    }
    void tapMap(Point levelPoint = field) { tap(Camera::toScreen(levelPoint)); }
    static void killAll(Side side) {
        for (const auto& unit : world().unitList(side))
            unit->health = 0;
    }

    FixtureLevel level;
};

} // namespace game
