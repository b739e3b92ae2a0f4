/*
 * Builds a level, opens it on the first update and supplies it with human squads drawn from the
 * world's quota. `init` leaves time at zero, and `openLevel` starts it, fits the camera, draws the
 * first squads and hands over to `startPlay`; `updatePlay` runs from the next frame on. The quota
 * is shared through `WK_World`, so each draw changes what later draws can find, as far as
 * `quotaUse_` lets it.
 */
#include "game/play/LevelState.h"

#include "game/core/WK_World.h"
#include "game/core/chance.h"
#include "game/data/WK_SquadXML.h"
#include "game/level/TileMap.h"
#include "game/level/WK_Building.h"
#include "game/level/WK_GameLevel.h"
#include "game/profile/WK_Status.h"
#include "game/profile/WK_StatusEnemy.h"
#include "game/units/WK_Squad.h"
#include "platform/display/Node.h"

namespace game {
namespace {

constexpr int maxTileDraws = 100;

bool isHeroToCome(const SquadQuota& entry) {
    const auto record = world().allSquads.find(entry.name);
    return entry.total > 0 && record && record->isHero != 0;
}

// The first test matters when every entry is spent: the second alone would then be true with no
// hero left.
bool onlyHeroesToCome() {
    const auto& quota = WK_World::squadsArray;
    return std::ranges::any_of(quota, isHeroToCome) &&
           std::ranges::all_of(quota, [](const SquadQuota& entry) { return entry.total <= 0 || isHeroToCome(entry); });
}

} // namespace

LevelState::LevelState(StateKind kind, const Camera::Rules& cameraRules, QuotaUse quotaUse)
    : WK_GameState(kind), camera(cameraRules), quotaUse_(quotaUse) {
    ready = false;
}

void LevelState::init() {
    WK_World::currentInGame = *this;
    world().timeMultiplier = 0;
    world().layerRoot->touchable = world().layerInGame->touchable = true;
    world().playerStatus->reset();
    world().enemyStatus = std::make_shared<WK_StatusEnemy>();
    // The status objects are renewed before this, because `prepareLevel` works on the fresh
    // profile.
    WK_GameLevel::build(prepareLevel());
    listeners += world().layerInGame->onTouch.connect([this](const auto& event) { camera.onTouch(event); });
    WK_GameState::init();
}

void LevelState::update(int elapsedTime) {
    if (ready)
        updatePlay(elapsedTime);
    else
        openLevel();
}

void LevelState::destroy() {
    // Counted before the teardown, while the unit list still belongs to this level.
    WK_World::enemyCharSisa = static_cast<int>(world().unitListEnemy.size());
    WK_GameState::destroy();
    WK_GameLevel::tearDown();
}

void LevelState::openLevel() {
    ready = true;
    world().timeMultiplier = 1;
    world().resumeGame();
    camera.fullScreen();
    createInitialSquads();
    for (const Side side : {Side::enemy, Side::player, Side::neutral})
        for (const auto& building : world().buildingList(side))
            building->drawToBitmap(1);
    startPlay();
}

// These are draws, not squads: one that hits a spent entry or finds no room adds nobody.
void LevelState::createInitialSquads() const {
    const int draws = quotaUse_ == QuotaUse::spend ? WK_World::squadMax : WK_World::squadInitial;
    for (int draw = 0; draw < draws; ++draw)
        drawHumanSquad();
}

void LevelState::drawHumanSquad() const {
    auto& quota = WK_World::squadsArray;
    const bool spends = quotaUse_ == QuotaUse::spend;
    if (quota.empty() || (spends && onlyHeroesToCome()))
        return;
    const auto drawEntry = [&] { return quota.begin() + randomIndex(quota.size(), spends ? 10000 : 100); };
    auto entry = drawEntry();
    // This ends because the check above has ruled out a quota of heroes alone, so some entry can
    // be drawn. A hero entry with a total of 0 is no longer to come and may be picked, which lets
    // it be erased below.
    while (spends && isHeroToCome(*entry))
        entry = drawEntry();

    if (entry->total > 0) {
        if (placeSquad(world().allSquads.find(entry->name), Side::enemy))
            ++WK_World::squadCounter;
        // The count drops even if no squad could be placed; only `squadCounter` depends on
        // success.
        if (quotaUse_ != QuotaUse::none)
            --entry->total;
    }
    // An entry with a total of 1 drops to 0 and leaves here. If it was the last, `squadAllOut`
    // turns true, which `InvasionState::isCleared` waits for.
    if (spends && entry->total <= 0) {
        quota.erase(entry);
        WK_World::squadAllOut = quota.empty();
    }
}

bool LevelState::placeSquad(const std::shared_ptr<WK_SquadXML>& record, Side side) {
    return record && std::make_shared<WK_Squad>(record, findRandomIntPoint(), 0, side)->createSquad();
}

// After 100 misses it settles for the middle of the map, which is not tested for being walkable.
IntPoint LevelState::findRandomIntPoint() {
    const TileMap& map = *world().map;
    for (int draw = 0; draw < maxTileDraws; ++draw) {
        const IntPoint tile = map.randomTile();
        if (map.isWalkable(tile))
            return tile;
    }
    return {map.getWidth() / 2, map.getHeight() / 2};
}

} // namespace game
