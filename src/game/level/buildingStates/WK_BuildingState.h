#pragma once

#include "game/core/aliases.h"

#include <memory>

namespace game {

class WK_Building;
class WK_Squad;
struct WK_SquadXML;

/// The rules by which a building acts on its own: paying gold, and summoning squads and heroes. The building owns
/// its behaviour, which refers back to it plainly.
class WK_BuildingState {
public:
    explicit WK_BuildingState(WK_Building& owner) : building(owner) {}
    WK_BuildingState(const WK_BuildingState&) = delete;
    WK_BuildingState& operator=(const WK_BuildingState&) = delete;
    virtual ~WK_BuildingState() = default;

    virtual void update(int elapsedTime) = 0;

protected:
    void goldRegen(int elapsedTime);
    /// Summons the first hero whose time has come, and runs down the pause before the next squad.
    void checkSummonDelay(int elapsedTime);
    /// Chooses the next squad, when there is room for one, and starts the pause before it.
    void summonUnit();
    /// The same, however many squads the building has.
    void chooseSquad();
    /// Makes the chosen squad after the pause and the record's own delay at that level. True when it is done.
    bool doSummoning(int elapsedTime, int level);

    WK_Building& building;
    /// The building's pause is over.
    bool ableToSummon = true;

private:
    /// Null when the squad finds no place.
    std::shared_ptr<WK_Squad> createSquad(const std::shared_ptr<WK_SquadXML>& record);
    void createHero(const std::shared_ptr<WK_SquadXML>& record);
    void onTarget();

    int goldCounter = 0;
    int summonCounter = 0;
    int summonIndex = 0;
    bool summoning = false;
    int heroDelayCounter = 0;
    std::weak_ptr<WK_Squad> lastSquad;
    Handle cameraPan_;
};

} // namespace game
