#pragma once

#include "game/data/UpgradeTerms.h"
#include "game/profile/NameCounts.h"

namespace game {

/// What is counted anew in every level.
struct LevelCounters {
    int counterKills = 0;
    int counterInfected = 0;
    int counterUnitLost = 0;
    int counterBuildingCaptured = 0;
    double collectedGold = 0;
    int totalDamage = 0;
    /// The level clock, in milliseconds.
    int elapsedTime = 0;
    NameCounts killedSquads;
    NameCounts summonedSquads;
    /// Wiped-out squads by the name of the support that finished them.
    NameCounts killedSquadsWithSpell;
    NameCounts usedSpells;
    NameCounts unitDamageList;
    /// Falls by one for each of the player's hero squads that is wiped out.
    NameCounts heroList;
};

/// What is counted from a new game on. A harder replay keeps it.
struct LifetimeTotals {
    double totalGold = 0;
    double totalScore = 0;
    int totalKills = 0;
    int totalInfected = 0;
    int totalUnitLost = 0;
    int totalBuildingCaptured = 0;
    int totalInvadedTown = 0;
    int totalCompletedTown = 0;
    int totalDestroyedTown2 = 0;
    int totalChallengeAchieved = 0;
    int totalGetAchievements = 0;
    int totalUpgrades = 0;
    /// In milliseconds.
    int totalPlayTime = 0;
    /// The number of harder replays started.
    int totalFinishedTheGame = 0;
    int bestEndlessWave = 0;
    NameCounts totalKilledSquads;
    NameCounts totalSummonedSquads;
    NameCounts totalUsedSpells;
    NameCounts totalDestroyedTowns;
};

/// How far one play-through of the campaign has come.
struct CampaignFlags {
    int days = 1;
    bool completedTheGame = false;
    bool destroyAll = false;
    bool unlockHiddenTown = false;
    bool reporterKilled = false;
    /// 1 once the player chose to play on after completing the campaign.
    int onContinueGame = 0;
};

/// The levels of the ten global upgrades, and the highest that can be bought.
struct UpgradeLevels {
    static constexpr int lifeSpanMax = 20;
    static constexpr int speedMax = 20;
    static constexpr int damageResistanceMax = 99;
    static constexpr int attackMax = 99;
    static constexpr int infectionChanceMax = 20;
    static constexpr int coinMagnetMax = 3;
    static constexpr int virusDirectionMax = 4;
    static constexpr int extraVirusMax = 2;

    int lifeSpanLevel = 0;
    int speedLevel = 0;
    int damageResistanceLevel = 0;
    int attackLevel = 0;
    int infectionChanceLevel = 0;
    int coinMagnetLevel = 0;
    int virusDirectionLevel = 0;
    int penetrateWall = 0;
    int penetratePeople = 0;
    int extraVirus = 0;
};

/// What the passives and upgrades add. It is computed, never saved.
struct Bonuses {
    int bonusFood = 0;
    int bonusGold = 0;
    int bonusGoldRegen = 0;
    double bonusAttackSpeed = 0;
    double bonusSpellCostReducer = 0;
    double bonusUnitCostReducer = 0;
    double bonusDefense = 0;
    double bonusCastleHealth = 0;
    double bonusExp = 0;
    double bonusTowerDamage = 0;
    double bonusTowerAttackSpeed = 0;
    double bonusSpellDamage = 0;
    double bonusSpellDelay = 0;
    /// In seconds.
    double bonusLifeSpan = 0;
    double bonusSpeed = 0;
    double bonusUnitHealth = 0;
    double bonusDamage = 0;
    double bonusInfectionChance = 0;
    double bonusCoinMagnet = 0;
};

/// The player's profile. The loader makes the only one, the world's `playerStatus`; a new game or a loaded
/// slot refills that same object. Each base is a group of fields that is reset together.
class WK_Status : public LevelCounters,
                  public LifetimeTotals,
                  public CampaignFlags,
                  public UpgradeLevels,
                  public Bonuses,
                  public UpgradeTerms {
public:
    /// The names of a loadout, by race id.
    using Equipment = std::map<int, std::vector<std::string>>;

    /// The squads, and the supports, that can be equipped at once.
    static constexpr std::size_t loadoutSize = 4;
    static constexpr const char* normalCostume = "Normal Costume";

    std::string name;
    double gold = 0;
    double initialGold = 0;
    int initialCastleHealth = 100;
    ArrayList lockedRaces;
    std::vector<AssetClass> menuSounds;
    std::vector<AssetClass> battleSounds;
    std::vector<AssetClass> ambientSounds;

    NameCounts unitLevelList;
    NameCounts unitExpList;
    NameCounts spellLevelList;
    NameCounts spellQuantity;
    /// The drops left of each squad in an endless run.
    NameCounts squadQuantity;
    Equipment equippedSquads;
    Equipment equippedSpells;
    std::vector<std::string> unlockedCostume{normalCostume};

    /// Whether the reward for following each page has been given.
    bool fbDone = false;
    bool twitterDone = false;
    bool crestwoldFbDone = false;
    bool crestwoldTwitterDone = false;
    int armyTutorialDone = 0;
    /// How often a kill objective has been reached; the first levels show a hint.
    int firstTutorial = 0;
    bool autoShowLabChecked = true;

    /// Clears the gold, counters, totals, levels and stocks.
    void init();
    /// Makes the profile and every record's progress new. It keeps `name` and saves nothing.
    void newGame();
    /// Starts the harder replay, which keeps gold, totals, supports and achievements.
    void newGamePlus();
    /// Starts a level.
    void reset();
    /// Starts an endless run, which buys its own squads, supports and upgrades.
    void resetEndless();
    void resetBonus();
    void calculateBonus();
    /// Folds the level's counters into the lifetime totals.
    void calculateTotal();

    /// Writes everything into the slot of the world's `savedIndex`.
    void saveGame();
    /// The endless mode's save: only the gold, the achievements and the best wave change in the slot.
    void saveGameGold(double savedGold, int currentWave);
    /// Starts a new game and then restores whatever can be read from the slot with this key.
    void loadGame(const std::string& index);
    static void deleteGame(const std::string& index);
    /// Rebuilds the world's loadout from the equipped names.
    void loadEquipments() const;

    /// The numbers and flags that a slot stores, under their keys.
    Fields savedFields();
    /// Every number, flag and text that play changes, under its own name.
    Fields fields();

private:
    /// Takes back the squads, passives and upgrades, and starts the maps and the loadout afresh.
    void restartCampaign();
    /// Each locks again what the tables do not give as unlocked; the last also takes back the ten upgrades.
    static void resetSpell();
    static void resetSquad();
    void resetPassive();
};

} // namespace game
