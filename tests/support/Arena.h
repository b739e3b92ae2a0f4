/*
 * Builds a small world by hand so that unit tests can run game logic without loading data. The
 * constructor puts a fresh parser, status, difficulty table and tile field into the shared
 * `world()` and `WK_World` state, and the destructor empties the updater again. Tests first define
 * records, which go into the parser's tables, then turn them into units or squads, and finally
 * advance time with `tick` or `runUntil`. Squad records refer to their members by name, so the
 * character records come first.
 */
#pragma once

#include "game/ai/WK_State.h"
#include "game/core/WK_Updater.h"
#include "game/core/WK_World.h"
#include "game/data/WK_Parser.h"
#include "game/level/TileMap.h"
#include "game/profile/WK_Status.h"
#include "game/units/WK_Character.h"
#include "game/units/WK_Squad.h"
#include "platform/display/Image.h"
#include "platform/runtime/Application.h"

#include <gmock/gmock.h>

namespace game {

/// An open field of 16 x 9 tiles with no tables behind it: each test defines the records it needs.
class Arena : public testing::Test {
protected:
    using Record = std::shared_ptr<WK_CharXML>;
    using Stats = decltype(ArrayEntry::values);

    // Its update does nothing, so a unit in this state makes no decisions and a test can steer it
    // by hand.
    struct Mindless : WK_State {
        using WK_State::WK_State;
        void update(int) override {}
    };
    /// Attacks whatever target it has been given, at any distance.
    struct Relentless : WK_State {
        using WK_State::WK_State;
        void update(int) override { char_.attack(); }
    };

    Arena() {
        world().parser = std::make_shared<WK_Parser>();
        world().playerStatus = std::make_shared<WK_Status>();
        // Of the three entries just index 1 gets multipliers of 1; 0 and 2 keep the defaults of
        // their type, so a test using those must fill them in.
        WK_World::difficulties.assign(3, {});
        WK_World::difficulties[1].healthMultiplier = WK_World::difficulties[1].damageMultiplier = 1;
        layOutField(16, 9);
        // Adds to the parser's bullet table, so it has to follow the creation of the parser.
        defineShot("InfectVirus");
    }
    // The updater is a singleton that outlives the fixture, so its objects must go before the next
    // test. The body runs before `application_` is destroyed.
    ~Arena() override { WK_Updater::getInstance().destroyAll(); }

    static WK_Status& profile() { return *world().playerStatus; }

    /// A character record of one level; `stats` go over those of a plain fighter.
    static Record define(const std::string& name, Stats stats = {}) {
        // `insert` skips keys that are already there, which is why the caller's values win: given
        // attackRange 9, the record keeps 9 and gains the other six defaults.
        stats.insert({{"health", "100"},
                      {"damage", "10"},
                      {"attackSpeed", "500"},
                      {"attackAnimationSpeed", "400"},
                      {"moveSpeed", "55"},
                      {"attackRange", "10"},
                      {"lineOfSight", "200"}});
        auto record = std::make_shared<WK_CharXML>();
        record->name = name;
        record->size = 8;
        record->scale = 1;
        record->imageNClass = "CharZombie01_N";
        record->imageSClass = "CharZombie01_S";
        record->imageWClass = "CharZombie01_W";
        record->levels.push_back({"", std::move(stats)});
        world().parser->charParser.things.add(record);
        return record;
    }

    /// A straight projectile, so slow that it stays in flight.
    static std::shared_ptr<WK_BulletXML> defineShot(const std::string& name = "Pellet") {
        auto record = std::make_shared<WK_BulletXML>();
        record->name = record->clipClass = name;
        record->bulletType = "direct";
        record->initialDirection = {1, 0};
        record->speed = 1;
        world().parser->bulletParser.things.add(record);
        return record;
    }

    static std::shared_ptr<WK_SquadXML> squadOf(const std::vector<Record>& members) {
        auto record = std::make_shared<WK_SquadXML>();
        // Needs at least one member, as the squad is named after the first: "Fighter" gives
        // "Fighter Squad".
        record->name = members.front()->name + " Squad";
        for (const Record& member : members)
            record->chars.push_back({"", {{"char", member->name}}});
        return record;
    }

    /// A squad with its real AI.
    static std::shared_ptr<WK_Squad> muster(const std::vector<Record>& members, Side side, Point around = {80, 80}) {
        auto squad = std::make_shared<WK_Squad>(squadOf(members), world().screenToMap(around), 0, side);
        squad->createSquad(1, around);
        return squad;
    }

    /// A unit without squad or AI.
    static std::shared_ptr<WK_Character> place(const Record& record, Side side, Point at = {80, 80}) {
        auto unit = std::make_shared<WK_Character>(world().screenToMap(at), side, at.x, at.y);
        unit->copyDataFromXML(record);
        unit->init();
        return world().unitList(side).emplace_back(std::move(unit));
    }

    // Setting the health is followed by an update of zero elapsed time, so the unit reacts to it
    // at once, without a tick of the whole updater.
    static void kill(WK_Character& unit) {
        unit.health = 0;
        unit.update(0);
    }

    static void tick(int frames = 1, int frameTime = 33) {
        world().elapsedTime = frameTime;
        for (int frame = 0; frame < frames; ++frame)
            WK_Updater::getInstance().update(frameTime);
    }

    /// False when the frames have passed without the condition coming true.
    static bool runUntil(const std::function<bool()>& condition, int frames = 300) {
        // The condition is tested before each tick, so one that already holds costs no frames. It
        // is evaluated once more for the result and should therefore have no side effects.
        for (int frame = 0; frame < frames && !condition(); ++frame)
            tick();
        return condition();
    }

private:
    // Areas are blocks of 3 x 3 tiles, and the divisions round up so that a partial block at the
    // edge still counts. For 16 x 9 tiles that makes 6 x 3, or 18 areas.
    static void layOutField(int width, int height) {
        constexpr int areaTiles = 3;
        WK_World::areaWidth = (width + areaTiles - 1) / areaTiles;
        WK_World::areaHeight = (height + areaTiles - 1) / areaTiles;
        WK_World::areaMaxNum = WK_World::areaWidth * WK_World::areaHeight;
        world().resetAreaLists();
        world().map = std::make_shared<TileMap>(width, height);
        world().layerBitmapBackground->setTexture(display::Texture(display::Bitmap(width * 32, height * 32)));
        // Areas are numbered row by row: tile (15, 8) lies in column 5 of row 2, giving 2 * 6 + 5
        // = 17, the last of the 18.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                world().map->getTile(x, y)->areaNum = y / areaTiles * WK_World::areaWidth + x / areaTiles;
    }

    // As a member it is constructed before the constructor's body touches the world, and destroyed
    // after the destructor's body has emptied the updater.
    platform::runtime::Application application_;
};

} // namespace game
