#pragma once

#include "game/core/WK_Updater.h"
#include "game/core/WK_World.h"
#include "game/core/chance.h"
#include "game/data/WK_Parser.h"
#include "game/level/WK_GameLevel.h"
#include "game/profile/WK_Status.h"
#include "game/profile/WK_StatusEnemy.h"
#include "game/units/WK_Character.h"
#include "game/units/WK_Squad.h"
#include "game/units/squadPlaces.h"
#include "platform/runtime/Application.h"

namespace game {

/// A shipped level with the shipped tables, played by the scheduler alone: no screen, no HUD and no end.
class Battle {
public:
    static constexpr int frameTime = 33;

    explicit Battle(const std::string& levelName, std::uint64_t seed = 1) : application({.seed = seed}) {
        if (!world().parser) {
            world().parser = std::make_shared<WK_Parser>();
            world().parser->init();
        }
        world().playerStatus->reset();
        world().enemyStatus = std::make_shared<WK_StatusEnemy>();
        WK_GameLevel::build(levelName);
    }
    ~Battle() { WK_GameLevel::tearDown(); }

    void step(int frames = 1) {
        world().elapsedTime = frameTime;
        for (int frame = 0; frame < frames; ++frame) {
            application.step();
            WK_Updater::getInstance().update(frameTime);
        }
    }

    /// Places one squad, drawn from `records`, somewhere on the map if the side has fewer than `strength` units.
    static void reinforce(Side side, const SquadRecords& records, std::size_t strength) {
        if (world().unitList(side).size() >= strength)
            return;
        const auto& record = records[randomIndex(records.size(), 100000)];
        if (std::make_shared<WK_Squad>(record, findRandomIntPoint(1).at(0), 0, side)->createSquad() &&
            side == Side::enemy)
            ++WK_World::squadCounter;
    }

    platform::runtime::Application application;
};

} // namespace game
