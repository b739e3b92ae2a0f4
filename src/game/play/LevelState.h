#pragma once

#include "game/core/WK_GameState.h"
#include "game/level/IntPoint.h"
#include "game/play/Camera.h"

#include <string>

namespace game {

struct WK_SquadXML;

/// A screen with a live level on it. It builds the level in `init`, opens it in its first frame and tears it down in
/// `destroy`; in between, two fingers move the camera. `initClip` and `initListeners` run with the level built.
class LevelState : public WK_GameState {
public:
    void init() override;
    void update(int elapsedTime) final;
    void destroy() override;

protected:
    /// What placing a human squad does to the level's quota.
    enum class QuotaUse {
        /// Nothing: the humans never run out.
        none,
        /// The entry's count drops.
        count,
        /// The count drops and a spent entry leaves the quota. Heroes are left to the spawner.
        spend,
    };

    LevelState(StateKind kind, const Camera::Rules& cameraRules, QuotaUse quotaUse);

    /// Readies the profile, whose level counters have just been reset, and names the level to build.
    virtual std::string prepareLevel() = 0;
    /// Ends the first frame: time runs at normal speed, the camera is fitted and the first humans stand.
    virtual void startPlay() = 0;
    /// Every later frame.
    virtual void updatePlay(int elapsedTime) = 0;

    /// Draws an entry of the quota and, if it has a squad left, places one. An empty quota gives nothing.
    void drawHumanSquad() const;
    /// Puts a squad of level 1 on a random walkable tile. False without a record, or without room.
    static bool placeSquad(const std::shared_ptr<WK_SquadXML>& record, Side side);

    Camera camera;

private:
    void openLevel();
    void createInitialSquads() const;
    static IntPoint findRandomIntPoint();

    QuotaUse quotaUse_;
};

} // namespace game
