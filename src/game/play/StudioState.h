#pragma once

#include "game/core/WK_GameState.h"

#include <string>

namespace game {

/// A screen set in the news studio, whose presenter the player can dress in any costume they own.
class StudioState : public WK_GameState {
public:
    static constexpr const char* santaCostume = "Santa Costume";
    static constexpr const char* zombieCostume = "Zombie Costume";

    /// One of the costumes that the player owns, drawn at random, or the normal one when there is no choice.
    static std::string randomCostume();

protected:
    using WK_GameState::WK_GameState;

    /// Puts the studio on the layer, with the presenter in that costume.
    void buildStudio(overlay::Clip& layer, std::string costume);
    void showHeadlines(std::string_view title, std::string_view townLine, std::string_view news) const;
    void showCostumeButtons(bool visible) const;
    void initListeners() override;

    virtual void onBack() = 0;

private:
    void stepCostume(int step);
    void wear(std::string costume);

    std::string costume_;
};

} // namespace game
