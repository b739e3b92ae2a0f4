#pragma once

#include "game/data/WK_AchievementXML.h"
#include "game/data/WK_BuildingXML.h"
#include "game/data/WK_BulletXML.h"
#include "game/data/WK_CharXML.h"
#include "game/data/WK_ChatXML.h"
#include "game/data/WK_PassiveXML.h"
#include "game/data/WK_PlayerPropertyXML.h"
#include "game/data/WK_RegionMapXML.h"
#include "game/data/WK_SpellXML.h"
#include "game/data/WK_SquadXML.h"
#include "game/data/WK_WorldMapXML.h"
#include "game/data/WK_XMLParser.h"
#include "platform/Signal.h"

#include <set>

namespace game {

class WK_Status;

/// Loads the embedded levels and tables once, creates the profile and fills the world's record lists. It
/// lives for the whole run as the world's `parser`, and holds the working copies of the maps and regions.
class WK_Parser {
public:
    /// Sent once, before `init` returns.
    platform::Signal<> parsingComplete;

    /// The clip class of the world map, by the id of the race whose campaign it shows.
    static inline std::map<int, AssetClass> worldMapClass;

    WK_XMLParser<WK_CharXML> charParser;
    WK_XMLParser<WK_SquadXML> squadParser;
    WK_XMLParser<WK_BuildingXML> buildingParser;
    WK_XMLParser<WK_WorldMapXML> mapParser;
    WK_XMLParser<WK_RegionMapXML> regionParser;
    WK_XMLParser<WK_SpellXML> spellParser;
    WK_XMLParser<WK_BulletXML> bulletParser;
    WK_XMLParser<WK_PassiveXML> passiveParser;
    WK_XMLParser<WK_ChatXML> chatParser;
    WK_XMLParser<WK_PlayerPropertyXML> propertyParser;
    WK_XMLParser<WK_AchievementXML> achievementParser;
    std::vector<std::string> trivia;

    /// The parsed tile maps by level name.
    NamedList<pugi::xml_document> levelList;
    /// The asset path of each tileset picture, by its base name.
    std::map<std::string, std::string, std::less<>> imageList;

    NamedList<WK_WorldMapXML> mapsVector;
    NamedList<WK_RegionMapXML> regionsVector;

    void init();

    /// Gives the profile the constants of the player-properties table and runs its `init`.
    void copyProperties(WK_Status& status) const;
    /// Each of these replaces the working copies with fresh ones.
    void resetMap();
    void resetRegion();
    void resetAchievements() const;
    /// Squads, supports and passives have no working copies. This puts their `newItem` and
    /// `requirementRegionAchieved` back to what the tables say.
    void resetItemFlags() const;

    /// Records that the world's current region has been won, and opens what follows it.
    void unlockRegionOrMap(bool destroyed) const;

private:
    struct TableFlags {
        Unlockable* record;
        int newItem;
        bool requirementRegionAchieved;
    };

    void loadLevels();
    void loadTables();
    void loadMaps();
    void assignRaceIds() const;
    void putPlayerProperties() const;
    void putSquads();
    void putSpells();
    void putPassives();
    void noteTableFlags(Unlockable& record, std::set<std::string>& unlockedNames);
    void unlockMap(const std::string& name) const;

    std::vector<TableFlags> tableFlags_;
};

} // namespace game
