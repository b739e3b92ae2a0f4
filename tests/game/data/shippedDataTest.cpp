// The rules that the shipped tables and levels must keep, or the game sticks or shows a hole.

#include "game/core/WK_TextureManager.h"
#include "game/level/LevelFile.h"
#include "game/level/TileMap.h"
#include "game/level/WK_Building.h"
#include "game/level/WK_GameLevel.h"
#include "platform/overlay/Clip.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/xml.h"
#include "support/LoadedGame.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace game {
namespace {

using testing::AnyOf;

// Runs on the loaded game and holds the checks that several tests share. The static helpers either
// answer a question about a name or state expectations about one level or challenge. Since those
// expectations sit in void functions, a failed ASSERT leaves just the helper and the test goes on.
class ShippedData : public LoadedGame {
protected:
    // An empty name has 0 frames, so the checks for more than 0 also catch a name that is missing.
    static int frameCount(const std::string& name) {
        return name.empty() ? 0 : static_cast<int>(WK_TextureManager::getTextures(name).size());
    }
    static bool isChar(const std::string& name) { return parser().charParser.things.find(name) != nullptr; }
    // The leader is the first entry in chars. Neither lookup is checked, so the squad and that
    // character have to exist.
    static const WK_CharXML& leaderOf(const std::string& squad) {
        return *parser().charParser.things.find(world().allSquads.find(squad)->chars[0].text("char"));
    }
    // A shot needs a record, a type other than "chain" and at least one frame to draw.
    static bool isWorkingShot(const std::string& name) {
        const auto shot = parser().bulletParser.things.find(name);
        return shot && shot->bulletType != "chain" && frameCount(shot->clipClass) > 0;
    }

    /// A challenge may ask only for what the player can own before winning that city.
    static void expectOnSaleElsewhere(const Unlockable* item, const WK_RegionMapXML& city) {
        ASSERT_TRUE(item);
        // An item that opens by winning this very city cannot be owned while the city's challenge
        // is being played.
        EXPECT_NE(item->requiredRegion("undead"), city.name);
    }

    // Takes one branch per kind of challenge. The quota tells how many squads of each name the
    // city's level sends, and it bounds what may be asked.
    static void expectCanBeMet(const Challenge& challenge, const WK_RegionMapXML& city, const NameCounts& quota) {
        SCOPED_TRACE(challenge.id);
        EXPECT_GT(challenge.bonus, 0);
        if (challenge.id == "killTotalSquads") {
            // Without a squad name, kills of all squads count, so the whole quota is the limit;
            // with a name, only that squad's share is.
            EXPECT_LE(challenge.amount(), challenge.squadName.empty() ? quota.sum() : quota.get(challenge.squadName));
        } else if (challenge.id == "summonTotalSquads" && challenge.squadName.empty()) {
            // Summoning various squads is limited by how many fit into the loadout.
            EXPECT_LE(challenge.amount(), static_cast<int>(WK_Status::loadoutSize));
        } else if (challenge.id == "summonTotalSquads") {
            EXPECT_EQ(challenge.amount(), 1);
            expectOnSaleElsewhere(world().allSquads.find(challenge.squadName).get(), city);
        } else if (challenge.id == "killTotalSquadsWithSpell") {
            // Where no spell is named, Grenade is taken as the example. The support must do
            // damage, or it could not kill.
            const auto support = world().allSpells.find(challenge.spellName.empty() ? "Grenade" : challenge.spellName);
            expectOnSaleElsewhere(support.get(), city);
            EXPECT_TRUE(support && support->damageUnit > 0);
            // At most a quarter of the squads, in whole numbers: a quota of 43 allows 10.
            EXPECT_LE(challenge.amount(), quota.sum() / 4);
        } else if (challenge.id == "gatherGold") {
            // Strictly less, so the player need not gather the last bit of gold.
            EXPECT_LT(challenge.amount(), goldCarried(quota));
        } else if (challenge.id == "destroyLevelWithOnly") {
            EXPECT_TRUE(world().allSquads.find(challenge.text(challenge.id)));
        } else {
            // These need no data to be met. An id that is neither here nor in a branch above
            // fails, so a new kind of challenge needs a rule of its own.
            EXPECT_THAT(challenge.id, AnyOf("timeTrial", "survive", "noSpell"));
        }
    }

    // Estimates the gold in a level from the first-level goldGained of each member plus an average
    // extra. Ten squads of two members who carry 3 each give 10 * 2 * (3 + 4.5) = 150.
    static double goldCarried(const NameCounts& quota) {
        constexpr double averageExtra = 4.5;
        double gold = 0;
        for (const auto& [squad, total] : quota)
            for (const ArrayEntry& member : world().allSquads.find(squad)->chars) {
                const auto person = parser().charParser.things.find(member.text("char"));
                gold += total * (person->levels[0].number("goldGained") + averageExtra);
            }
        return gold;
    }

    // Adds up, because a level may list the same squad more than once.
    static NameCounts quotaOf(const LevelFile& level) {
        NameCounts quota;
        for (const auto& [squad, total] : level.squads)
            quota[squad] += total;
        return quota;
    }

    // Moves the clip in order to find out, so pass one whose current frame does not matter.
    static bool hasLabel(overlay::Clip& clip, const std::string& label) {
        clip.gotoAndStop(label);
        return clip.currentLabel() == label;
    }

    /// The number of separate pieces of free ground on the built level.
    static int countIslands() {
        // Works on a copy, since the fill below marks ground as blocked and the built level must
        // stay as it is.
        TileMap map = *world().map;
        // Clears a piece of ground cell by cell. A cell is blocked before its neighbours are
        // visited, or two cells would call each other without end. The lambda is handed to itself
        // as self because it cannot name itself. Only the four straight directions join, so cells
        // that touch at a corner are separate pieces.
        const auto flood = [&map](const auto& self, int x, int y) -> void {
            if (!map.isWalkable(x, y))
                return;
            map.setWalkable(x, y, false);
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                self(self, x + dx, y + dy);
        };
        int islands = 0;
        for (int y = 0; y < map.getHeight(); ++y) {
            for (int x = 0; x < map.getWidth(); ++x) {
                // Counts before filling. The first free cell met in a piece adds 1, and the fill
                // then blocks the rest of that piece, so they add 0.
                islands += map.isWalkable(x, y) ? 1 : 0;
                flood(flood, x, y);
            }
        }
        return islands;
    }

    // Needs only the file, not the built level, and so can run before building. An unknown name is
    // reported here by itself.
    static void expectKnownNames(const LevelFile& level) {
        for (const auto& [squad, total] : level.squads)
            EXPECT_TRUE(world().allSquads.find(squad)) << squad;
        for (const LevelObject& object : level.objects) {
            EXPECT_TRUE(parser().buildingParser.things.find(object.name)) << object.name;
            // Placed objects carry their own health and way point; a building without them could
            // not serve in a level.
            EXPECT_TRUE(object.properties.integer("health") > 0 && object.properties.has("wayPoint")) << object.name;
        }
        EXPECT_TRUE(parser().chatParser.things.find(level.properties.text("chat")));
    }

    // Reads the map and the enemy buildings from the world, so the level has to be built first and
    // not yet torn down.
    static void expectPlayable(const LevelFile& level) {
        // An objective above the number of squads sent could never be reached.
        EXPECT_THAT(level.properties.integer("killObjective"),
                    testing::AllOf(testing::Gt(0), testing::Le(quotaOf(level).sum())));
        for (const char* music : {"soundBefore", "soundAfter"})
            EXPECT_TRUE(assets::find("sounds/" + level.properties.text(music) + ".ogg")) << music;
        EXPECT_THAT(level.objects, testing::Contains(testing::Field(&LevelObject::name, "Empty")));
        // The outPoint of an enemy building must be on ground that can be walked on.
        for (const auto& building : world().buildingListEnemy)
            EXPECT_TRUE(world().map->isGoodGround(building->outPoint)) << building->name;
        // One connected piece of ground means that no unit can be cut off from another.
        EXPECT_EQ(countIslands(), 1);
    }

    /// Every value that `query` finds in the compiled files of a folder.
    static std::set<std::string> collect(std::string_view folder, const char* query) {
        std::set<std::string> values;
        for (const std::string& path : assets::list(folder)) {
            // The folder can hold files of other kinds, which are passed over.
            if (!path.ends_with(".xml"))
                continue;
            const pugi::xml_document document = runtime::loadXml(path);
            // A query may select attributes or elements; an attribute gives its value, an element
            // its text.
            for (const pugi::xpath_node found : document.select_nodes(query))
                values.insert(found.attribute() ? found.attribute().value() : found.node().text().get());
        }
        return values;
    }

    /// The first group of every match in the game's sources, in the part of a line that begins with `from`.
    static std::set<std::string> findInSources(const char* pattern, std::string_view from = "") {
        const std::regex expression(pattern);
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(GAME_SOURCES)) {
            std::ifstream file(entry.path());
            for (std::string line; entry.is_regular_file() && std::getline(file, line);) {
                // Cuts off what comes before `from`. With the default empty text, find returns 0
                // and nothing is cut; where `from` does not occur, find returns npos, the whole
                // line goes, and the next test skips it.
                line.erase(0, line.find(from));
                // Lines without a quote cannot hold a name, and skipping them spares the slow
                // regex. Lines with # are includes and the like, whose quoted paths are no names.
                if (line.find('"') == std::string::npos || line.starts_with('#'))
                    continue;
                for (std::sregex_iterator match(line.begin(), line.end(), expression), end; match != end; ++match)
                    found.insert((*match)[1]);
            }
        }
        // A pattern that finds nothing would let its test pass without checking anything, for
        // instance after a function was renamed.
        EXPECT_FALSE(found.empty()) << pattern;
        return found;
    }
};

TEST_F(ShippedData, EverySoundFrameSetAndClipThatATableNamesExists) {
    // Takes in elements by the form of their names, so a new sfx field in a table is covered
    // without a change here.
    for (const std::string& name :
         collect("tables/", "//*[starts-with(name(), 'sfx')] | //hitSound | //*[contains(name(), 'Sounds')]/name"))
        EXPECT_TRUE(assets::find("sounds/" + name + ".ogg")) << name;
    for (const std::string& name : collect(
             "tables/",
             "//fxAnimation | //spell/clip | //*[starts-with(name(), 'image')] | //clipClass | //buildingClipClass"))
        EXPECT_GT(frameCount(name), 0) << name;
    for (const std::string& name : collect(
             "tables/", "//iconClass | //globalEffect | //Achievement/clip | //mapClass | //picClass | //@linkageName"))
        EXPECT_TRUE(overlay::Clip::exists(name)) << name;
    // The reader turns an unknown class name into an empty text without complaint, so a misspelt
    // one has to be caught in the raw tables.
    for (const std::string& name : collect("tables/", "//*[@type = 'Class']"))
        EXPECT_NE(findAssetClass(name), "") << name;
    // Members of undead squads need their imageWClass as a clip as well as a set of frames.
    for (const auto& squad : world().undeadSquads)
        for (const ArrayEntry& member : squad->chars)
            EXPECT_TRUE(overlay::Clip::exists(parser().charParser.things.find(member.text("char"))->imageWClass))
                << squad->name;
}

TEST_F(ShippedData, EveryMarkerTownPictureAndCostumeIsDrawn) {
    const auto worldClip = overlay::Clip::create(WK_Parser::worldMapClass.at(world().playerRace));
    // The place of a continent in mapsVector picks its clip, map0, map1 and so on, so reordering
    // the table would pair names with the wrong pictures.
    for (std::size_t index = 0; index < parser().mapsVector.size(); ++index) {
        const WK_WorldMapXML& continent = *parser().mapsVector[index];
        const auto closeUp = overlay::Clip::create(continent.mapClass);
        // City markers are needed twice, on the close-up and on the world map, numbered from
        // level0 in the order of the continent's regions.
        for (const overlay::Clip* clip : {closeUp.get(), &worldClip->clip("map" + std::to_string(index))})
            for (std::size_t city = 0; city < continent.regions.size(); ++city)
                EXPECT_TRUE(clip->find("level" + std::to_string(city))) << continent.name << ' ' << city;
    }
    const auto panel = overlay::Clip::create("MapStats");
    for (const auto& city : parser().regionsVector)
        EXPECT_TRUE(hasLabel(panel->clip("towns"), city->town)) << city->name;
    const auto studio = overlay::Clip::create("ScreenResult");
    std::set<std::string> costumes = collect("tables/", "//priceCostume");
    // Costumes are also named in the code, so both sources are joined before the labels are tried.
    costumes.merge(findInSources(R"re("(\w+ Costume)")re"));
    for (const std::string& costume : costumes)
        EXPECT_TRUE(hasLabel(studio->clip("completedCostume"), costume)) << costume;
}

TEST_F(ShippedData, EveryAssetAndRecordThatTheCodeNamesExists) {
    // Class names are written LikeThis, and effects fxLikeThis.
    std::set<std::string> known = collect("tables/", "//name | //specialName");
    known.insert("NaN");
    // The file name without its ending counts as known: sounds/ClickSound.ogg gives ClickSound.
    for (const std::filesystem::path path : assets::list(""))
        known.insert(path.stem());
    // The part at the end of the pattern leaves out a literal followed by a plus sign, because it
    // is only the beginning of a name that is joined at run time.
    for (const std::string& name :
         findInSources(R"re("((?:fx|SFX|CW|[A-Z][a-z]+)[A-Z][a-z0-9][A-Za-z0-9_]*)"(?! \+))re"))
        EXPECT_TRUE(known.contains(name) || frameCount(name) > 0 || name == "DmgRes") << name;

    // Names of one plain word or with a space do not fit the pattern above, so these are listed by
    // hand.
    for (const char* name : {"Zombies", "Pellick", "Secret Agent"})
        EXPECT_TRUE(world().allSquads.find(name)) << name;
    // Catches only calls with a literal; a name held in a variable is not seen.
    for (const std::string& name : findInSources(R"re(\bsquad\("([^"]+)")re"))
        EXPECT_TRUE(world().allSquads.find(name)) << name;
    for (const std::string& name : findInSources(R"re((?:\bsupport|allSpells\.find)\("([^"]+)")re"))
        EXPECT_TRUE(world().allSpells.find(name)) << name;
    EXPECT_EQ(region("Weskan Office").hidden, 1);
}

TEST_F(ShippedData, EveryInstanceAndLabelThatTheCodeNamesExists) {
    const std::set<std::string> instances = collect("clips/", "//@name");
    // text counts only when followed by .set, as text with a name also reads fields of table
    // entries.
    for (const std::string& path : findInSources(R"re(\b(?:node|clip|grid|text(?=\([^)]*\)\.set))\("([\w/]+)"\))re")) {
        std::istringstream steps(path);
        // Checks the steps of a path one at a time: for WarningSmall/content, both names must
        // occur somewhere in the clips, but not that one lies within the other.
        for (std::string step; std::getline(steps, step, '/');)
            EXPECT_TRUE(instances.contains(step)) << path;
    }
    const std::set<std::string> labels = collect("clips/", "//label/@text");
    // Looks at the rest of the line after the call, so where a condition chooses between two
    // labels, both are checked.
    for (const std::string& label : findInSources(R"re("(\w+)")re", "gotoAndStop("))
        EXPECT_TRUE(labels.contains(label)) << label;
}

TEST_F(ShippedData, EveryCharacterCanBeBuiltAndFight) {
    std::set<std::string> strips;
    for (const auto& unit : parser().charParser.things) {
        SCOPED_TRACE(unit->name);
        // The set spans all units, so a strip may be used once only, whether the second use is in
        // another unit or in the same one.
        for (const std::string& strip : {unit->imageNClass, unit->imageSClass, unit->imageWClass})
            EXPECT_TRUE(strips.insert(strip).second) << strip << " is another unit's too";
        EXPECT_GT(unit->scale, 0);
        EXPECT_EQ(unit->isHealer, 0);
        EXPECT_TRUE(isChar(unit->infectedInto));
        EXPECT_TRUE(parser().chatParser.things.find(unit->chat));
        EXPECT_TRUE(unit->bulletName.empty() || isWorkingShot(unit->bulletName));
        // Compares two truths, so it works both ways: the undead have a life span and nobody else
        // does.
        EXPECT_EQ(unit->lifeSpan > 0, unit->race == "undead");
        EXPECT_FALSE(unit->levels.empty());
        for (const ArrayEntry& level : unit->levels) {
            for (const char* stat : {"health", "moveSpeed", "attackSpeed", "attackAnimationSpeed"})
                EXPECT_GT(level.number(stat), 0) << stat;
            // Heroes, and heroes alone, must have a named special with a delay above 0, and that
            // on each of their levels.
            EXPECT_EQ(level.has("specialName") && level.integer("specialDelay") > 0, unit->isHero == 1);
            // A special may lack a character or a shot, but one that is named must exist.
            EXPECT_TRUE(!level.has("specialChar") || isChar(level.text("specialChar")));
            EXPECT_TRUE(!level.has("specialBullet") || isWorkingShot(level.text("specialBullet")));
        }
    }
}

TEST_F(ShippedData, SquadsHaveMembersForEveryLevelAndEveryTierHasSquads) {
    std::set<int> tiers;
    for (const auto& squad : world().allSquads) {
        SCOPED_TRACE(squad->name);
        ASSERT_FALSE(squad->chars.empty());
        for (const ArrayEntry& member : squad->chars) {
            const auto unit = parser().charParser.things.find(member.text("char"));
            ASSERT_TRUE(unit);
            // A squad can be raised up to maxLevel, so each member needs at least that many levels
            // of its own.
            EXPECT_GE(static_cast<int>(unit->levels.size()), squad->maxLevel);
            // A human who does no damage on the first level is a civilian, and civilians must form
            // squads alone.
            const bool isCivilian = unit->race == "human" && unit->levels[0].integer("damage") <= 0;
            EXPECT_TRUE(!isCivilian || squad->chars.size() == 1);
        }
        if (squad->race == "human")
            tiers.insert(squad->difficulty);
    }
    // Human squads must fill each tier from 0 to 5, and a tier outside that range fails as well.
    EXPECT_EQ(tiers, (std::set{0, 1, 2, 3, 4, 5}));
}

TEST_F(ShippedData, TheTutorialFindsWhatItLendsAndEverythingElseCanBeBought) {
    // The order of the list matters here: the tutorial counts on the first squad, which must also
    // be free of requirements and affordable from the initial gold.
    EXPECT_EQ(world().undeadSquads[0]->name, "Zombies");
    EXPECT_NE(world().undeadSquads[1]->name, "Pellick");
    EXPECT_TRUE(world().undeadSquads[0]->requirement.empty() && world().undeadSquads[0]->requirementRegion.empty());
    EXPECT_LE(world().undeadSquads[0]->price, profile().initialGold);
    // The member pointer serves as the condition and is applied through the shared pointer, so no
    // lambda is needed.
    EXPECT_TRUE(std::ranges::all_of(world().undeadSquads, &WK_SquadXML::locked));
    EXPECT_THAT(namesOf(world().playerSpell), testing::ElementsAre("Virus", "Grenade"));

    // Walks the list in order and lets an item require only what came before it. The names start
    // with an empty one, so an item without a requirement passes. An item is added after its own
    // check and therefore cannot require itself, which also rules out circles.
    const auto expectReachable = [](const auto& records) {
        Names earlier{""};
        for (const auto& item : records) {
            const std::string city = item->requiredRegion("undead");
            EXPECT_TRUE(city.empty() || parser().regionsVector.find(city)) << item->name;
            EXPECT_THAT(earlier, testing::Contains(item->requirement)) << item->name;
            earlier.push_back(item->name);
        }
    };
    expectReachable(world().undeadSquads);
    expectReachable(world().undeadSpells);
}

TEST_F(ShippedData, EverySupportHits) {
    for (const auto& support : world().allSpells) {
        SCOPED_TRACE(support->name);
        EXPECT_THAT(support->spellType, AnyOf("virus", "normal", "trap"));
        EXPECT_TRUE(support->levelMultiplier >= 0 && support->times >= 1 && support->maxLevel > 1);
        EXPECT_TRUE(support->raiseArmy.empty() || isChar(support->raiseArmy));
        EXPECT_TRUE(support->summon.empty() || world().allSquads.find(support->summon));
        if (support->spellType != "virus") {
            // Frames count from 0, so in a clip of 10 the last usable one is 9.
            EXPECT_LT(std::max(support->hitFrame, support->loopFrameEnd), frameCount(support->clip));
            // A loopFrameEnd of 0 sets no limit; otherwise the hit must come no later than the end
            // of the loop.
            EXPECT_TRUE(support->loopFrameEnd == 0 || support->hitFrame <= support->loopFrameEnd);
        }
    }
}

TEST_F(ShippedData, EveryCityLiesOnOneMap) {
    Names listed;
    for (const auto& continent : parser().mapsVector)
        for (const ArrayEntry& entry : continent->regions)
            listed.push_back(entry.text("name"));
    // Comparing whole lists catches a city that is missing from the maps, listed on two of them,
    // or out of order.
    EXPECT_EQ(listed, namesOf(parser().regionsVector));
    for (const auto& city : parser().regionsVector) {
        EXPECT_TRUE(city->unlockMap.empty() || parser().mapsVector.find(city->unlockMap)) << city->name;
        EXPECT_EQ(city->achievements.size(), 4U) << city->name;
    }
}

TEST_F(ShippedData, EveryLevelIsLoadedWithItsWideVariantAndEveryTilesetWithThem) {
    Names levels{"LevelTutorial", "LevelMainMenu", "LevelMainMenuChristmas"};
    for (const auto& city : parser().regionsVector)
        levels.push_back(city->levelName);
    for (const std::string& level : levels)
        EXPECT_TRUE(parser().levelList.find(level) && parser().levelList.find(level + "HD")) << level;
    // 58 cities and the three levels named above make 61, each with its HD variant: 122.
    EXPECT_EQ(parser().levelList.size(), 122U);
    EXPECT_EQ(parser().imageList.size(), 22U);
    EXPECT_EQ(parser().trivia.size(), 71U);
}

TEST_F(ShippedData, EveryLevelCanBePlayed) {
    // Goes through the folder rather than the cities, so the HD variants and the menu levels are
    // built too.
    for (const std::filesystem::path path : assets::list("levels/")) {
        const std::string name = path.stem();
        SCOPED_TRACE(name);
        const LevelFile level = LevelFile::load(name);
        expectKnownNames(level);
        WK_GameLevel::build(name);
        // The menu levels have no objective to meet; it is enough that their names are known and
        // that they can be built.
        if (!name.starts_with("LevelMainMenu"))
            expectPlayable(level);
        // Each build is paired with this, so the next level does not start among the remains of
        // the last.
        WK_GameLevel::tearDown();
    }
}

TEST_F(ShippedData, EveryChallengeCanBeMet) {
    ASSERT_EQ(parser().regionsVector.size(), 58U);
    for (const auto& city : parser().regionsVector) {
        SCOPED_TRACE(city->name);
        const NameCounts quota = quotaOf(LevelFile::load(city->levelName));
        // The wide variant must send the same squads, so the challenges need checking against one
        // quota only.
        EXPECT_EQ(quotaOf(LevelFile::load(city->levelName + "HD")), quota);
        EXPECT_TRUE(!city->description.empty() && city->destroyPrice > 0);
        for (const Challenge& challenge : city->achievements)
            expectCanBeMet(challenge, *city, quota);
    }
}

TEST_F(ShippedData, EveryContinentBringsANewEnemyAndSomethingNewToBuy) {
    // Kept across the continents, so an enemy counts as new only where it first appears in the
    // order of mapsVector.
    std::set<std::string> met;
    for (const auto& continent : parser().mapsVector) {
        const std::size_t metBefore = met.size();
        bool sells = false;
        for (const ArrayEntry& entry : continent->regions) {
            const WK_RegionMapXML& city = region(entry.text("name"));
            // A hidden city can supply neither the new enemy nor the new goods.
            if (city.hidden != 0)
                continue;
            // The loop is bound to a member of the loaded level, which keeps that temporary alive
            // until the loop ends. Squads led by someone who does no damage are not counted as
            // enemies.
            for (const auto& [squad, total] : LevelFile::load(city.levelName).squads)
                if (leaderOf(squad).levels[0].integer("damage") > 0)
                    met.insert(squad);
            const auto opens = [&](const auto& item) { return item->requiredRegion("undead") == city.name; };
            // Once true it stays true, so a single city that opens a squad or a support is enough
            // for its continent.
            sells = sells || std::ranges::any_of(world().undeadSquads, opens) ||
                    std::ranges::any_of(world().undeadSpells, opens);
        }
        EXPECT_GT(met.size(), metBefore) << continent->name;
        EXPECT_TRUE(sells) << continent->name;
    }
}

TEST_F(ShippedData, EveryAchievementCanBeEarned) {
    const int cities = static_cast<int>(parser().regionsVector.size());
    for (const auto& prize : world().allAchievements) {
        SCOPED_TRACE(prize->name);
        EXPECT_NE(prize->clip, "");
        // A prize may not use these three conditions, so an entry that sets one of them fails.
        EXPECT_TRUE(prize->destroyTown.empty() && prize->destroyTotalTown == 0 && prize->collectTotalShield == 0);
        EXPECT_LE(std::max(prize->completeTown, prize->destroyTotalTown2), cities);
        // Strictly less than the number of prizes, since a prize cannot count itself among those
        // needed to earn it.
        EXPECT_LT(prize->getAchievements, static_cast<int>(world().allAchievements.size()));
        // An empty name means that the prize does not ask for this; a given one must exist.
        for (const std::string& squad : {prize->killUnit, prize->summonSquad})
            EXPECT_TRUE(squad.empty() || world().allSquads.find(squad));
        EXPECT_TRUE(prize->useSpell.empty() || world().allSpells.find(prize->useSpell));
        EXPECT_TRUE(prize->completeTownName.empty() || parser().regionsVector.find(prize->completeTownName));
    }
}

} // namespace
} // namespace game
