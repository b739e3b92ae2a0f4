/*
 * Times what a building does by itself. A squad goes through two waits on one counter: chooseSquad
 * draws it and clears `ableToSummon`, checkSummonDelay runs the building's pause, and doSummoning
 * then waits out the record's delay before it makes the squad. A subclass that summons must
 * therefore call both of the latter every frame. Heroes skip that path: they come at set times,
 * and the camera goes to them before the game pauses.
 */
#include "game/level/buildingStates/WK_BuildingState.h"

#include "game/core/WK_World.h"
#include "game/core/chance.h"
#include "game/core/counters.h"
#include "game/data/WK_SquadXML.h"
#include "game/effects/WK_ChatBalloonNative.h"
#include "game/effects/WK_CoinMagnet.h"
#include "game/effects/WK_MovieEffect.h"
#include "game/level/WK_Building.h"
#include "game/profile/WK_StatusEnemy.h"
#include "game/units/WK_Character.h"
#include "game/units/WK_Squad.h"

#include <algorithm>

namespace game {
namespace {

/// Pixels a frame.
constexpr double heroPanSpeed = 20;

/// A level that the record lacks takes the nearest one it has.
int summonDelayAt(const WK_SquadXML& record, int level) {
    if (record.levels.empty())
        return 0;
    // Levels count from 1, so level 3 is read at index 2.
    return record.levels[nearestLevel(record.levels, level) - 1].integer("summonDelay");
}

} // namespace

void WK_BuildingState::goldRegen(int elapsedTime) {
    if (building.goldRegen <= 0 || !hasWaited(goldCounter, building.goldDelay, elapsedTime))
        return;
    if (building.ownedBy == Side::player)
        WK_CoinMagnet::drop(building.position, building.goldRegen);
    else if (building.ownedBy == Side::enemy)
        world().enemyStatus->gold += building.goldRegen;
}

void WK_BuildingState::checkSummonDelay(int elapsedTime) {
    auto& heroes = building.heroClassVector;
    if (!heroes.empty()) {
        heroDelayCounter += elapsedTime;
        // Delays of 3000 and 5000 share one running total, so the second hero comes 2000 after the
        // first. Of two that are due together, one waits for the next update.
        const auto due = std::ranges::find_if(heroes, [&](const auto& hero) { return hero.delay <= heroDelayCounter; });
        if (due != heroes.end()) {
            // Copied out first, since the erase invalidates `due`.
            const auto record = due->squad;
            heroes.erase(due);
            createHero(record);
        }
    }
    if (!ableToSummon)
        ableToSummon = hasWaited(summonCounter, building.summonDelay, elapsedTime);
}

void WK_BuildingState::summonUnit() {
    if (std::ssize(building.squadArray) < building.squadAllowed)
        chooseSquad();
}

void WK_BuildingState::chooseSquad() {
    const auto& records = building.squadClassVector;
    if (summoning || !ableToSummon || records.empty())
        return;
    summonIndex = randomIndex(records.size(), 100);
    summonCounter = 0;
    summoning = true;
    ableToSummon = false;
}

bool WK_BuildingState::doSummoning(int elapsedTime, int level) {
    if (!summoning || !ableToSummon)
        return false;
    // Drawn in chooseSquad, so the list must not shrink between the two.
    const auto record = building.squadClassVector[summonIndex];
    if (!hasWaited(summonCounter, summonDelayAt(*record, level), elapsedTime))
        return false;
    // Counts as done even if the squad then finds no place; another must be chosen.
    summoning = false;
    createSquad(record);
    return true;
}

std::shared_ptr<WK_Squad> WK_BuildingState::createSquad(const std::shared_ptr<WK_SquadXML>& record) {
    auto squad = std::make_shared<WK_Squad>(record, building.outPoint, building.race, building.ownedBy);
    squad->ownedBy = building.sharedAs<WK_Building>();
    if (!squad->createSquad(std::max(building.level, 1)))
        return nullptr;
    // Heroes land here too and so use up room under squadAllowed.
    building.squadArray.push_back(squad);
    // A human squad lowers the counter at its end, whoever made it.
    if (building.ownedBy == Side::enemy)
        ++WK_World::squadCounter;
    return squad;
}

void WK_BuildingState::createHero(const std::shared_ptr<WK_SquadXML>& record) {
    const auto squad = createSquad(record);
    if (!squad)
        return;
    lastSquad = squad;
    cameraPan_ = WK_MovieEffect::gotoPosition(squad->squadLeader->position, heroPanSpeed, [this] { onTarget(); });
}

/// The game stays paused for as long as the hero speaks.
void WK_BuildingState::onTarget() {
    cameraPan_.cancel();
    // Held weakly, for the squad may be gone when the camera arrives.
    const auto squad = lastSquad.lock();
    const WK_Character* hero = squad ? squad->squadLeader.get() : nullptr;
    world().pauseFor(hero && hero->balloonChat ? hero->balloonChat->showSummonText() : 0);
}

} // namespace game
