/*
 * Runs one frame of the battlefield and clears it when a level is torn down. A frame sorts the
 * drawing order, steps units, bodies, bullets and buildings, may spawn one human squad, and then
 * serves effects, path requests and coins. Long lists are covered in slices over several frames,
 * with the progress kept in the updater's counters. The lists themselves belong to the world, and
 * entities may leave them while they are being walked.
 */
#include "game/core/WK_Updater.h"

#include "game/ai/WK_State.h"
#include "game/core/WK_GameManager.h"
#include "game/core/WK_GameState.h"
#include "game/core/WK_ObjectPooler.h"
#include "game/core/WK_TextureManager.h"
#include "game/core/WK_World.h"
#include "game/core/chance.h"
#include "game/core/counters.h"
#include "game/core/lists.h"
#include "game/effects/WK_Blood.h"
#include "game/effects/WK_CoinMagnet.h"
#include "game/effects/WK_SnowRain.h"
#include "game/effects/WK_VFX.h"
#include "game/level/WK_Building.h"
#include "game/level/WK_Bullet.h"
#include "game/profile/WK_Status.h"
#include "game/profile/WK_StatusEnemy.h"
#include "game/units/WK_Character.h"
#include "game/units/WK_Squad.h"
#include "platform/display/Image.h"
#include "platform/runtime/runtime.h"

namespace game {
namespace {

constexpr int maxCullTurns = 100;
constexpr int windowSize = 50;
constexpr int soundDelay = 1000;
constexpr double minSnowWidth = 5;
/// Humans spawn at their level's strength only after more replays than this.
constexpr int replaysAtFirstLevel = 300;

/// As `walkBackwards`, but a long list is covered one slice a frame. `counter` is how far the walk has come.
template <class Entry, class Visit>
void walkWindow(const std::vector<std::shared_ptr<Entry>>& list, int& counter, Visit visit) {
    // With 120 entries the walk covers 119 to 70, then 69 to 20, then 19 to 0, and starts over. If
    // the list has shrunk below `counter`, `start` is negative, nothing is visited, and the
    // counter goes back to 0 for the next frame.
    const int start = static_cast<int>(list.size()) - 1 - counter;
    const int last = std::max(0, start - windowSize + 1);
    counter = last == 0 ? 0 : counter + windowSize;
    // The size is checked again at every position, since a visit may remove several entries. The
    // copied pointer keeps an entry alive while it removes itself.
    for (int position = start; position >= last; --position)
        if (position < std::ssize(list))
            visit(*std::shared_ptr(list[position]));
}

template <class Entry>
void destroyEach(std::vector<std::shared_ptr<Entry>>& list) {
    while (!list.empty()) {
        // Taken off the list before `destroy` runs, so the loop ends whether or not `destroy`
        // touches the list, and entries added meanwhile are destroyed as well.
        const auto entry = std::move(list.back());
        list.pop_back();
        entry->destroy();
    }
}

bool isSnowing() {
    const auto& state = WK_GameManager::getInstance().currentState;
    if (!state || WK_TextureManager::useTextureNumber != WK_TextureManager::christmasAtlas ||
        world().layerBitmapBackground->width() < minSnowWidth)
        return false;
    // The campaign has snow in any month while the Christmas atlas is preferred, the main menu
    // only in December.
    return state->kind() == StateKind::campaign || (state->kind() == StateKind::mainMenu && WK_World::isDecember());
}

void sortByDepth() {
    // Equal y falls back to x, so that objects in one row keep a steady order.
    world().layerDynamicObjects->sortChildren(
        [](const display::Node& a, const display::Node& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
}

/// The oldest units die first. Heroes are spared, but count towards the limit.
void cullPlayerUnits() {
    const UnitList& units = world().unitListPlayer;
    std::size_t position = 0;
    // `position` moves on only past heroes, because a killed unit is expected to leave the list in
    // its update and the next one takes its place. With 23 units and a hero in front, one turn
    // skips the hero and three turns kill the units at index 1. The limit on turns ends the loop
    // even if a unit does not leave.
    for (int turn = 0; turn < maxCullTurns && units.size() > WK_Updater::maxPlayerUnits && position < units.size();
         ++turn) {
        // The copy keeps the unit alive through an update that may take it off the list.
        const auto unit = units[position];
        if (unit->isHero) {
            ++position;
        } else {
            unit->health = 0;
            unit->update(0);
        }
    }
}

int spawnLevel() {
    const auto& humans = world().enemyStatus;
    if (!humans)
        return 1;
    // This writes to the shared enemy status, not just to the result: at 300 replays the level is
    // set to 1, and from 301 on it is left alone.
    if (world().playerStatus && world().playerStatus->totalFinishedTheGame <= replaysAtFirstLevel)
        humans->level = 1;
    return std::max(humans->level, 1);
}

void spawnSquad(const std::string& name, const std::shared_ptr<WK_Building>& building) {
    const auto record = world().allSquads.find(name);
    if (!record) {
        runtime::trace("No squad is called " + name);
        return;
    }
    const auto squad = std::make_shared<WK_Squad>(record, building->outPoint, 0, building->ownedBy);
    squad->ownedBy = building;
    // Only a squad that was really created joins the building and counts towards `squadMax`.
    if (!squad->createSquad(spawnLevel()))
        return;
    building->squadArray.push_back(squad);
    ++WK_World::squadCounter;
}

/// Spawns at most one squad. One that cannot be made still leaves the quota, so that the level can end.
void summonHuman() {
    auto& quota = WK_World::squadsArray;
    if (WK_World::squadAllOut || WK_World::squadCounter >= WK_World::squadMax || quota.empty() ||
        WK_World::currentInGame.is(StateKind::mainMenu))
        return;
    // Picks among the quota's entries, not among the squads left, so an entry with one squad left
    // is as much a candidate as one with ten.
    const auto entry = quota.begin() + randomIndex(quota.size(), 10000);
    const BuildingList& buildings = world().buildingListEnemy;
    const auto building = buildings.empty() ? nullptr : buildings[randomIndex(buildings.size(), 1000)];
    // Without an enemy building the quota is left untouched, and a later frame tries again.
    if (entry->total > 0 && building) {
        spawnSquad(entry->name, building);
        --entry->total;
    }
    // Also drops an entry that began at 0. Erasing invalidates `entry`, so this has to be its last
    // use.
    if (entry->total <= 0)
        quota.erase(entry);
    WK_World::squadAllOut = quota.empty();
}

} // namespace

WK_Updater& WK_Updater::getInstance() {
    static WK_Updater instance;
    return instance;
}

void WK_Updater::update(int elapsedTime) {
    const auto step = [elapsedTime](auto& object) { object.update(elapsedTime); };
    const auto stepBody = [elapsedTime](WK_Character& body) { body.updateWhenDied(elapsedTime); };
    WK_World& lists = world();

    if (isSnowing())
        WK_SnowRain::updateAll(elapsedTime);
    sortByDepth();
    walkBackwards(lists.unitListEnemy, step);
    // Runs before the player's units are walked, so that those over the limit do not get another
    // full step.
    cullPlayerUnits();
    walkBackwards(lists.unitListPlayer, step);
    walkBackwards(lists.critterList, step);
    walkBackwards(lists.dyingListEnemy, stepBody);
    walkWindow(lists.dyingListPlayer, playerDyingCounter_, stepBody);
    walkWindow(lists.bulletListEnemy, enemyBulletCounter_, step);
    walkWindow(lists.bulletListPlayer, playerBulletCounter_, step);
    for (const Side side : {Side::enemy, Side::player, Side::neutral})
        walkBackwards(lists.buildingList(side), step);
    summonHuman();
    walkBackwards(lists.listSFX, step);
    WK_Squad::servePathRequests();
    walkBackwards(WK_CoinMagnet::coins, step);
    updateSoundBudgets(elapsedTime);
    // Cleared after all the steps, so that the next frame starts counting from 0.
    WK_State::numOfAStarCounter = 0;
}

void WK_Updater::updateSoundBudgets(int elapsedTime) {
    if (!hasWaited(soundDelayCounter_, soundDelay, elapsedTime))
        return;
    world().resetSoundCounters();
}

void WK_Updater::destroyAll() {
    WK_World& lists = world();
    const auto sides = {Side::enemy, Side::player, Side::neutral};

    // Living units go before the dying lists, so a body that such a call might leave there is
    // still destroyed below.
    for (const Side side : sides)
        destroyEach(lists.unitList(side));
    destroyEach(lists.critterList);
    for (const Side side : sides)
        destroyEach(lists.dyingList(side));
    for (const Side side : sides)
        destroyEach(lists.bulletList(side));
    for (const Side side : sides)
        destroyEach(lists.buildingList(side));
    destroyEach(lists.buildingListDestroyed);
    destroyEach(lists.listSFX);
    destroyEach(WK_CoinMagnet::coins);

    // These lists are only emptied; no entry is destroyed through them.
    lists.castleListPlayer.clear();
    lists.castleListEnemy.clear();
    lists.resetAreaLists();
    // A dance whose dancer has gone would freeze the next level for good.
    lists.someoneSpawningAnimation.clear();
    WK_Squad::dropPathRequests();
    WK_Blood::dispose();
    // Comes last, so that whatever the calls above may hand back to the pools is dropped too. The
    // slice counters need no reset, as `walkWindow` copes with a list that has become shorter.
    WK_ObjectPooler::dispose();
}

} // namespace game
