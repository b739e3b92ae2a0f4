#pragma once

#include "game/core/aliases.h"
#include "game/core/enums.h"
#include "game/data/NamedList.h"
#include "game/level/IntPoint.h"

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform::display {
class Image;
class Node;
} // namespace platform::display

namespace game {

class TileMap;
class WK_Building;
class WK_Bullet;
class WK_Character;
class WK_GameLevel;
class WK_GameState;
class WK_Parser;
class WK_Status;
class WK_StatusEnemy;
class WK_ToolTip;
class WK_VFX;
struct WK_AchievementXML;
struct WK_PassiveXML;
struct WK_RegionMapXML;
struct WK_SpellXML;
struct WK_SquadXML;
struct WK_WorldMapXML;

using UnitList = std::vector<std::shared_ptr<WK_Character>>;
using BulletList = std::vector<std::shared_ptr<WK_Bullet>>;
using BuildingList = std::vector<std::shared_ptr<WK_Building>>;
using SquadRecords = std::vector<std::shared_ptr<WK_SquadXML>>;
using SpellRecords = std::vector<std::shared_ptr<WK_SpellXML>>;

/// What a difficulty does to the human side.
struct DifficultyRow {
    std::string name;
    double healthMultiplier = 0;
    double damageMultiplier = 0;
    double goldMultiplier = 0;
    double foodMultiplier = 0;
    double expMultiplier = 0;
};

/// How many squads of one record the level has still to spawn.
struct SquadQuota {
    std::string name;
    int total = 0;
};

struct NewsEntry {
    std::string name;
    std::string date;
    /// HTML.
    std::string desc;
    std::string picClass;
};

/// Names a screen without keeping it alive. Its kind can still be asked after the screen has gone.
class StateRef {
public:
    StateRef() = default;
    /// The state must already be owned by a `shared_ptr`.
    StateRef(WK_GameState& state);

    StateKind kind() const { return kind_; }
    bool is(StateKind kind) const { return kind_ == kind; }
    /// The screen, if it is still alive and of that class.
    template <class State>
    std::shared_ptr<State> as() const {
        return std::dynamic_pointer_cast<State>(state_.lock());
    }

private:
    StateKind kind_ = StateKind::none;
    std::weak_ptr<WK_GameState> state_;
};

/// The state that the whole game shares, and the frame loop that drives it. The static fields can be used from the
/// start; the one instance is built by start-up once the screen is fitted, and is never torn down.
class WK_World {
public:
    static WK_World& getInstance();

    static constexpr std::string_view gameVersion = "v 1.6.4";
    static constexpr int designWidth = 480;
    static constexpr int designHeight = 320;
    /// Room for the command bar, in the design space: a short map is centred above the first, and a tall one may be
    /// raised by the second.
    static constexpr double barHeight = 60;
    static constexpr double barMargin = 62;
    /// What every writer of `delayTouchCounter` sets it to, in ms.
    static constexpr int touchGuard = 500;

    /// Chooses the wide variants of levels and clips.
    static inline bool iPhone5 = false;
    /// The player's units act on their own also beyond their line of sight.
    static inline bool automatic = true;

    /// The viewport and the letterbox margins around it in screen pixels, and the scale of the design space.
    static inline int stageScreenWidth = 1024;
    static inline int stageScreenHeight = 768;
    static inline double stageOffsetX = 0;
    static inline double stageOffsetY = 0;
    static inline double stageScale = 1;
    /// The camera's zoom, and the zoom at which the level fills the screen.
    static inline double levelScale = 1;
    static inline double fullScreenScale = 1;

    /// Where the first finger last touched, in level pixels and in screen pixels.
    static inline Point layerInGameMousePoint;
    static inline Point layerRootMousePoint;
    /// Touches on the level are ignored while this many ms of game time are left.
    static inline int delayTouchCounter = 0;

    /// Options; they are not saved.
    static inline bool bloodOn = true;
    static inline bool fireOn = true;
    static inline int lastSpeed = 1;

    /// The key of the save slot in use.
    static inline std::string savedIndex;
    static inline Difficulty difficulty = Difficulty::medium;
    static inline std::vector<DifficultyRow> difficulties;
    /// The row of `difficulty`; null if the table has none.
    static const DifficultyRow* difficultyRow();

    /// The screen that owns, or last owned, the live level.
    static inline StateRef currentInGame;
    /// The level's chat set, and its music before and after the first infection.
    static inline std::string currentChatName;
    static inline std::string soundBefore;
    static inline std::string soundAfter;

    /// Human squads: still to spawn, placed at the start, allowed at once, alive now; and whether all have spawned.
    static inline std::vector<SquadQuota> squadsArray;
    static inline int squadInitial = 0;
    static inline int squadMax = 0;
    static inline int squadCounter = 0;
    static inline bool squadAllOut = false;
    /// Humans alive when the last level ended.
    static inline int enemyCharSisa = 0;
    static inline int totalEnemies = 0;
    static inline int killObjective = 0;

    /// The level's areas of 3 x 3 tiles: across, down and in all.
    static inline int areaWidth = 0;
    static inline int areaHeight = 0;
    static inline int areaMaxNum = 0;

    /// The endless wave, and the extra human strength of the late ones.
    static inline int endlessLevel = 1;
    static inline double endlessMultiplierDifficulty = 0;
    /// What waves are drawn from: human squad names by difficulty tier, and region names by size.
    static inline bool doneInitendlessVar = false;
    static inline std::array<std::vector<std::string>, 6> squadDifficulty;
    static inline std::vector<std::string> endlessMapSmall;
    static inline std::vector<std::string> endlessmapMedium;

    /// Result screens shown in this run, and whether they have led to the follow-us prompt yet.
    static inline int fbOutCounter = 0;
    static inline bool fbOut = false;
    /// Levels started since the last full-screen advert.
    static inline int chartBoostCountdown = 0;
    static inline std::vector<NewsEntry> news;
    /// The clip class of a stat icon such as "heart"; empty for an unknown key.
    static std::string_view iconClass(std::string_view key);
    /// In December the menus play and show their Christmas content.
    static bool isDecember();

    /// This frame's game time in ms: real time times `timeMultiplier` (0, 1 or 2), and 0 after a paused frame.
    int elapsedTime = 0;
    double timeMultiplier = 1;
    bool gamePaused = false;
    /// The level clock runs.
    bool startTimer = false;

    void startUpdating();
    /// Forgets the time since the last frame, so that time spent in the background is not played.
    void restartClock();
    void pauseGame() { gamePaused = true; }
    void resumeGame() { gamePaused = false; }
    /// Pauses, and resumes at normal speed after `delay` ms of game time.
    void pauseFor(int delay);
    /// Stops the level clock and starts it again after `time` ms of game time.
    void delayStartTimer(int time);

    /// `layerRoot` holds the camera `layerInGame`, which holds the others, bottom to top.
    std::shared_ptr<display::Node> layerRoot;
    std::shared_ptr<display::Node> layerInGame;
    std::shared_ptr<display::Image> layerBitmapBackground;
    std::shared_ptr<display::Node> layerBehindDynamicObjects;
    std::shared_ptr<display::Node> layerDynamicObjects;
    std::shared_ptr<display::Image> layerBitmapForeground;
    std::shared_ptr<display::Node> layerVisualEffect;
    std::shared_ptr<display::Node> layerBehindFrontMenu;
    std::shared_ptr<WK_ToolTip> toolTip;

    /// Keeps the level over the screen, or centres it. True when the camera was moved on both axes.
    bool checkMapOutOfBound();
    /// The tile under a point in level pixels; it may lie off the map.
    IntPoint screenToMap(Point point, bool rounded = false) const;
    /// The centre of a tile in level pixels.
    Point mapToScreen(IntPoint tile) const;
    /// The top-left corner of a tile in level pixels.
    Point tileCorner(IntPoint tile) const;
    /// Stamps the image into the level's background picture for good; nothing happens without a level.
    void drawToBackground(const display::Image& image) const;

    std::shared_ptr<WK_GameLevel> gameLevel;
    std::shared_ptr<TileMap> map;
    int tileSize = 32;
    std::shared_ptr<WK_Building> playerCastle;
    std::shared_ptr<WK_StatusEnemy> enemyStatus;
    int enemyRace = 0;
    /// The world map to return to after a level, and the city being played.
    std::shared_ptr<WK_WorldMapXML> currentWorldMapXML;
    std::string currentMapName;
    std::shared_ptr<WK_RegionMapXML> currentRegionXML;
    /// The spawn dance that holds every other unit still, if any.
    std::string someoneSpawningAnimation;

    UnitList unitListPlayer, unitListEnemy, unitListNeutral, critterList;
    UnitList dyingListPlayer, dyingListEnemy, dyingListNeutral;
    BulletList bulletListPlayer, bulletListEnemy, bulletListNeutral;
    BuildingList buildingListPlayer, buildingListEnemy, buildingListNeutral, buildingListDestroyed;
    BuildingList castleListPlayer, castleListEnemy;
    /// One list per area, made anew for each level.
    std::vector<UnitList> unitListAreaPlayer, unitListAreaEnemy, unitListAreaNeutral;
    std::vector<UnitList> dyingListAreaPlayer, dyingListAreaEnemy, dyingListAreaNeutral;
    /// The running effects, in the order in which they started.
    std::vector<std::shared_ptr<WK_VFX>> listSFX;

    /// The lists of a side. Critters share the neutral ones, except that the living stand in `critterList`.
    UnitList& unitList(Side side);
    UnitList& dyingList(Side side);
    BulletList& bulletList(Side side);
    BuildingList& buildingList(Side side);
    std::vector<UnitList>& unitListArea(Side side);
    std::vector<UnitList>& dyingListArea(Side side);
    /// Replaces every per-area list by `areaMaxNum` empty ones.
    void resetAreaLists();

    std::shared_ptr<WK_Parser> parser;
    /// Makes `parser`, which loads nothing before its `init`.
    void loadParser();
    NamedList<WK_SquadXML> allSquads;
    NamedList<WK_SpellXML> allSpells;
    NamedList<WK_PassiveXML> allPassives;
    NamedList<WK_AchievementXML> allAchievements;
    SquadRecords humanSquads, orcSquads, dragonSquads, elfSquads, majapahitSquads, undeadSquads, critters;
    SpellRecords humanSpells, orcSpells, dragonSpells, elfSpells, majapahitSpells, undeadSpells;
    /// The names that the tables give as unlocked from the start.
    std::set<std::string> squadUnlocked, spellUnlocked, passiveUnlocked;

    /// Null for an id that is none of the six races.
    SquadRecords* getSquadList(int race);
    SpellRecords* getSpellList(int race);
    std::vector<std::shared_ptr<WK_WorldMapXML>> getMapList(int race) const;

    std::shared_ptr<WK_Status> playerStatus;
    int playerRace = 0;
    /// The equipped squads and supports in button order, and the passives in force.
    SquadRecords playerSquad;
    SpellRecords playerSpell;
    std::vector<std::shared_ptr<WK_PassiveXML>> playerPassive;

    /// Sets each of the profile's bonuses to the best that a passive gives, then applies the bought upgrades.
    void calculatePassive();
    static int getNextExp(const WK_SquadXML& squadXML, int level);
    /// A support's value at a level, cut to two decimals.
    static double getSpellValue(double value, double multiplier, int level);
    /// A support's cooldown at a level, in whole ms.
    static int getDelay(double value, double multiplier, int level);

    /// Volumes from 0 to 1; the ambient loop plays at the effects' level.
    double soundMusicLevel = 0.6;
    double soundFXLevel = 0.5;
    bool soundFXMuted = false;

    /// Plays a sound once at the effects' level, unless effects are muted.
    void playEffect(std::string_view sound) const;
    /// The same, while this second's budget for the kind lasts. An empty name plays nothing.
    void playBattleSound(SoundKind kind, std::string_view sound);
    void resetSoundCounters() { soundCounters_ = {}; }
    void playExploSound() const { playEffect("ExploBuildingSound"); }
    void playClickSound() const { playEffect("ClickSound"); }
    void playDenySound() const { playEffect("DeniedSound"); }
    void playBuySound() const { playEffect("BuySound"); }
    void playPopSound() const { playEffect("PopSound"); }
    void playEquipSound() const { playEffect("EquipSound"); }

    /// The level's own track the first time, else a random battle track.
    void playSoundBefore();
    void playSoundAfter();
    void playPellickSound();
    void playLoseSound();
    void playMenuSound(bool random = true, int index = 0);
    void playEndingSound();
    void playAmbientSound();
    void stopSound();
    /// Turns the music and the ambient loop down to 0, or back to their levels; both play on.
    void silenceChannels();
    void applyVolumes();
    /// Silences the music and the ambient loop for `delay` ms of game time.
    void muteFor(int delay);

private:
    WK_World();
    void initLayers();
    void initMouseListeners();
    void update();
    void updateHolds();
    void playMusic(std::string_view track);
    void playLevelMusic(std::string& track);
    void playRandomBattleMusic();

    Handles listeners_;
    int oldTime_ = 0;
    /// The game time left of each timed hold that is running.
    std::optional<int> muteLeft_, pauseLeft_, startTimerLeft_;
    std::array<int, 6> soundCounters_{};
};

inline WK_World& world() {
    return WK_World::getInstance();
}

} // namespace game
