/*
 * Builds squads from their records, keeps membership and leadership, and passes route requests on
 * to leaders. A member is created, filled from its record and joined to the squad, which also
 * calls its init; createSquad then deploys it under an AI state or as a soldier. findWayToTarget
 * and moveTo just queue a request, and servePathRequests later hands it to whoever leads by then.
 * The two queues are static and hold their squads by shared pointer, so destroy has to purge them.
 */
#include "game/units/WK_Squad.h"

#include "game/ai/WK_EnemyCivilianState.h"
#include "game/ai/WK_NeutralCivilianState.h"
#include "game/ai/WK_PlayerCivilianState.h"
#include "game/ai/WK_PlayerCollectorState.h"
#include "game/ai/WK_RabbitState.h"
#include "game/ai/WK_SnowManEnemyState.h"
#include "game/core/WK_Updater.h"
#include "game/core/WK_World.h"
#include "game/core/lists.h"
#include "game/data/WK_CharXML.h"
#include "game/data/WK_SquadXML.h"
#include "game/level/WK_Building.h"
#include "game/units/WK_CharacterDisplay.h"
#include "game/units/squadPlaces.h"

namespace game {

namespace {

constexpr int targetRequestsPerFrame = 3;

/// The AI of a unit that is no plain soldier, or null.
std::shared_ptr<WK_State> specialistState(WK_Character& unit) {
    const std::string& kind = unit.charXML->charType;
    // Healers have negative damage, so they count as unarmed too.
    const bool unarmed = unit.damage <= 0;
    if (unit.ownedBy == Side::player) {
        if (kind == "collector")
            return std::make_shared<WK_PlayerCollectorState>(unit);
        return unarmed ? std::make_shared<WK_PlayerCivilianState>(unit) : nullptr;
    }
    if (unit.ownedBy == Side::enemy) {
        if (unarmed)
            return std::make_shared<WK_EnemyCivilianState>(unit);
        return kind == "roller" ? std::make_shared<WK_SnowManEnemyState>(unit) : nullptr;
    }
    return unarmed ? std::make_shared<WK_NeutralCivilianState>(unit) : nullptr;
}

void deploy(const std::shared_ptr<WK_Character>& unit) {
    unit->state = specialistState(*unit);
    if (unit->state)
        world().unitList(unit->ownedBy).push_back(unit);
    else
        unit->deployAsSoldier(unit->ownedBy);
}

/// A squad's newer request takes the place of its older one.
template <class Request>
void enqueue(std::deque<Request>& queue, Request request) {
    // The replacement keeps the old place in the queue: with A, B, C waiting, a new request from A
    // is still served first.
    const auto older = std::ranges::find(queue, request.squad, &Request::squad);
    if (older == queue.end())
        queue.push_back(std::move(request));
    else
        *older = std::move(request);
}

template <class Request>
Request takeFirst(std::deque<Request>& queue) {
    Request request = std::move(queue.front());
    queue.pop_front();
    return request;
}

} // namespace

std::deque<WK_Squad::TargetRequest> WK_Squad::arrayOfFindTarget;
std::deque<WK_Squad::PositionRequest> WK_Squad::arrayOfFindPos;

// Members are initialised in the order of their declaration, so name reads the parameter before
// xml moves from it. Swapping the two declarations would leave name empty.
WK_Squad::WK_Squad(std::shared_ptr<WK_SquadXML> xml, std::optional<IntPoint> currentTile, int race, Side unitType)
    : name(xml ? xml->name : ""), xml(std::move(xml)), currentTile(currentTile.value_or(IntPoint{})), race(race),
      unitType(unitType) {}

// A member whose record isn't found is skipped, so the result can be shorter than the squad's
// list.
std::vector<std::shared_ptr<WK_CharXML>> WK_Squad::memberRecords() const {
    std::vector<std::shared_ptr<WK_CharXML>> records;
    if (xml)
        for (const ArrayEntry& member : xml->chars)
            if (auto record = WK_Character::findRecord(member.text("char")))
                records.push_back(std::move(record));
    return records;
}

bool WK_Squad::createSquad(int level, Point around) {
    const auto records = memberRecords();
    const auto places = findInitialPlaces(currentTile, static_cast<int>(records.size()));
    if (places.empty()) {
        destroy();
        return false;
    }
    // Places and records are paired by index. Fewer places than records would leave the last
    // records without a unit.
    const int size = static_cast<int>(places.size());
    const Side side = unitType == Side::critter ? Side::neutral : unitType;
    // Counting down makes the leader, index 0, join last: three records enter squadArray as 2, 1,
    // 0. When the leader dies, the front entry, record 2 here, succeeds it.
    for (int i = size - 1; i >= 0; --i) {
        const Point point = formationPoint(around, i, size);
        const auto unit = std::make_shared<WK_Character>(places[i], side, point.x, point.y);
        if (side == Side::enemy && !records[i]->forceChat)
            records[i]->chat = WK_World::currentChatName;
        unit->copyDataFromXML(records[i], level);
        join(unit, i == 0);
        deploy(unit);
    }
    // Set after success alone, so the destroy call above, for a squad without places, doesn't
    // lower squadCounter.
    holdsCounterSlot_ = side == Side::enemy;

    // The player's squads show, and crowd out the oldest zombies, at once, even while time stands still.
    if (side == Side::player)
        WK_Updater::getInstance().update(0);
    return true;
}

void WK_Squad::createCritter() {
    const auto records = memberRecords();
    const auto places = findRandomIntPoint(static_cast<int>(records.size()));
    for (std::size_t i = places.size(); i-- > 0;) {
        const auto unit = std::make_shared<WK_Character>(places[i], Side::critter);
        unit->copyDataFromXML(records[i]);
        join(unit, i == 0);
        unit->state = std::make_shared<WK_RabbitState>(*unit);
        world().critterList.push_back(unit);
    }
}

std::vector<std::shared_ptr<WK_CharacterDisplay>> WK_Squad::createSquadDisplay() {
    const auto records = memberRecords();
    std::vector<std::shared_ptr<WK_CharacterDisplay>> figures;
    for (std::size_t i = records.size(); i-- > 0;) {
        const auto figure = figures.emplace_back(std::make_shared<WK_CharacterDisplay>());
        figure->copyDataFromXML(records[i]);
        join(figure, i == 0);
    }
    return figures;
}

void WK_Squad::updateSquadDisplay(int elapsedTime) {
    for (const auto& figure : squadArray)
        figure->update(elapsedTime);
}

void WK_Squad::join(const std::shared_ptr<WK_Character>& unit, bool leads) {
    // These steps come before init, so that it finds race, squad and leadership set. The record
    // has to be copied in before join, because a WK_CharacterDisplay reads charXML in its init.
    unit->race = race;
    addChar(unit);
    if (leads)
        appoint(unit);
    unit->init();
}

void WK_Squad::appoint(const std::shared_ptr<WK_Character>& leader) {
    squadLeader = leader;
    leader->isSquadLeader = true;
}

void WK_Squad::addChar(const std::shared_ptr<WK_Character>& unit) {
    // Joining revives a destroyed squad, as a resurrected member needs.
    destroyed_ = false;
    unit->squad = shared_from_this();
    squadArray.push_back(unit);
}

void WK_Squad::enlist(const std::shared_ptr<WK_Character>& unit) {
    if (squadArray.empty())
        appoint(unit);
    addChar(unit);
}

void WK_Squad::removeChar(const WK_Character& unit) {
    // squadLeader stays as it is, even when the leader leaves; WK_Character::handOverSquad relies
    // on that to find out who led.
    removeFrom(squadArray, &unit);
}

void WK_Squad::destroy() {
    // Each member's destroy leaves the squad, finds it empty and calls back here; the flag ends
    // that second call.
    if (std::exchange(destroyed_, true))
        return;
    // The members drop their pointers to the squad below, which could otherwise free it halfway
    // through.
    const auto self = shared_from_this();
    squadLeader = nullptr;
    // The member list is emptied first, so that members removing themselves don't alter the vector
    // being walked.
    for (auto members = std::exchange(squadArray, {}); !members.empty(); members.pop_back())
        members.back()->destroy();

    if (const auto home = ownedBy.lock())
        std::erase(home->squadArray, self);
    const auto isOwn = [&self](const auto& request) { return request.squad == self; };
    std::erase_if(arrayOfFindTarget, isOwn);
    std::erase_if(arrayOfFindPos, isOwn);
    // A life that a resurrection starts was never counted, so only the first gives a place back.
    if (std::exchange(holdsCounterSlot_, false))
        --WK_World::squadCounter;
}

void WK_Squad::findWayToTarget(const std::shared_ptr<WK_Entity>& target) {
    enqueue(arrayOfFindTarget, {shared_from_this(), target});
}

void WK_Squad::moveTo(Point point, bool aggresive) {
    enqueue(arrayOfFindPos, {shared_from_this(), point, aggresive});
}

void WK_Squad::servePathRequests() {
    for (int served = 0; served < targetRequestsPerFrame && !arrayOfFindTarget.empty(); ++served) {
        const TargetRequest request = takeFirst(arrayOfFindTarget);
        const auto target = request.target.lock();
        // A request whose target is gone still uses up one of the three turns.
        if (request.squad->squadLeader && target && !target->isDestroyed())
            request.squad->squadLeader->findWayToTarget(*target);
    }
    while (!arrayOfFindPos.empty()) {
        const PositionRequest request = takeFirst(arrayOfFindPos);
        if (request.squad->squadLeader)
            request.squad->squadLeader->moveTo(request.point, request.aggresive);
    }
}

void WK_Squad::dropPathRequests() {
    arrayOfFindTarget.clear();
    arrayOfFindPos.clear();
}

} // namespace game
