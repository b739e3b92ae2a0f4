#pragma once

#include "game/play/StudioState.h"

#include <vector>

namespace game {

/// One trivia sentence, read out in the news studio. The world map opens it without destroying itself, and the back
/// button returns to that kept map.
class WK_TriviaState : public StudioState {
public:
    WK_TriviaState() : StudioState(StateKind::trivia) {}

    /// A random sentence of the table. None comes twice before all have come once.
    static std::string nextTrivia();

private:
    void initClip() override;
    void onBack() override;

    /// The sentences of this round that are still to come, and those that have come.
    static inline std::vector<std::string> arrayTrivia, shownTrivia;
};

} // namespace game
