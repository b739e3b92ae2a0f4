#pragma once

#include <memory>

namespace game {

class WK_Building;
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
    /// Makes the chosen squad after the pause and the record's own delay.
    void doSummoning(int elapsedTime);

    WK_Building& building;

private:
    void createSquad(const std::shared_ptr<WK_SquadXML>& record);

    int goldCounter = 0;
    int summonCounter = 0;
    int summonIndex = 0;
    bool summoning = false;
    bool ableToSummon = true;
    int heroDelayCounter = 0;
};

} // namespace game
