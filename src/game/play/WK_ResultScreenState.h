#pragma once

#include "game/play/StudioState.h"

namespace game {

class WK_ObjectiveBar;

/// The news report that follows every finished campaign level. Behind it the level is added to the lifetime totals,
/// the end of the campaign is settled and the profile is saved.
class WK_ResultScreenState : public StudioState {
public:
    WK_ResultScreenState() : StudioState(StateKind::result) {}

    void destroy() override;

private:
    void initClip() override;
    void initListeners() override;
    void onBack() override;

    void showReport() const;
    void onObjectives();
    void onTryAgain();
    void destroyObjectiveBar();

    std::shared_ptr<WK_ObjectiveBar> objectiveBar_;
};

} // namespace game
