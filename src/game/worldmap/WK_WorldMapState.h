#pragma once

#include "game/core/WK_GameState.h"

namespace game {

class WK_MenuBar;
class WK_RegionMenuBar;
class WK_WorldMapMenuBar;
struct WK_WorldMapXML;

/// The campaign's hub: the world or one continent, the menu over it, and the panels that the menu opens. Every
/// arrival grants what has been achieved and saves the profile.
///
/// It owns its panels and destroys them with itself, so they may keep a plain reference to it.
class WK_WorldMapState : public WK_GameState {
public:
    /// `worldXML` is the continent of the level just left. `closeLabForce` keeps the laboratory from opening by itself.
    explicit WK_WorldMapState(std::shared_ptr<WK_WorldMapXML> worldXML = nullptr, bool closeLabForce = false);

    /// The current screen, if it is the world map.
    static std::shared_ptr<WK_WorldMapState> current();
    /// For a panel that has slid away: brings the menu back, if the current screen is the world map.
    static void restoreMenu();
    /// Asks whether to start the harder replay; OK starts it on a new world map.
    static void newGamePlus();

    void onChangeAccepted() override;
    void init() override;
    void update(int elapsedTime) override;
    void destroy() override;

    void showArmyManagement();
    void showOption();
    void showAchievement();
    void showFollow();
    void showHighscore();
    /// Each of these brings the map back. `screenMapMenu` returns once the panel has slid away.
    void hideArmyManagement() { uncoverMap(*armyMenuBar_); }
    void hideOption() { uncoverMap(*optionBar_); }
    void hideAchievement() { uncoverMap(*achievementBar_); }
    void hideFollow() { uncoverMap(*followUsBar_); }
    void hideHighscore() { uncoverMap(*highScoreBar_); }

    void showRegionBar(std::shared_ptr<WK_WorldMapXML> map);
    void hideRegionBar() const;
    /// The city panel has slid away.
    void showWorldBar();

    std::shared_ptr<overlay::Clip> screenMapMenu;
    std::shared_ptr<WK_WorldMapMenuBar> worldMenuBar;
    /// The city panel that is open or sliding away.
    std::shared_ptr<WK_RegionMenuBar> regionMenuBar;

private:
    enum class View { world, region };

    static constexpr int checkDestroyStep = 5000;

    void initClip() override;
    void initListeners() override;
    void initMenuBar();
    void returnFromLevel();
    void openRegionBar(std::shared_ptr<WK_WorldMapXML> map);
    void backToWorld();
    void showTrivia();

    template <class Panel, class... Args>
    void coverMap(std::shared_ptr<WK_MenuBar>& panel, Args&... args);
    void uncoverMap(WK_MenuBar& panel);

    void showProfile() const;
    void updateEndingTest(int elapsedTime);

    std::shared_ptr<WK_WorldMapXML> worldXML_;
    bool closeLabForce_;
    View state_ = View::world;

    /// Each is made when it is first opened.
    std::shared_ptr<WK_MenuBar> armyMenuBar_, optionBar_, achievementBar_, followUsBar_, highScoreBar_;

    bool checkDestroyOnce_ = false;
    int checkDestroyCounter_ = 0;
    int checkDestroyDelay_ = checkDestroyStep;
};

} // namespace game
