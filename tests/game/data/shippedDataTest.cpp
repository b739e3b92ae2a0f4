// The rules that the shipped tables must keep, or the game sticks or shows a hole.

#include "game/core/WK_TextureManager.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/xml.h"
#include "support/LoadedGame.h"

namespace game {
namespace {

using testing::AnyOf;

class ShippedData : public LoadedGame {
protected:
    static int frameCount(const std::string& name) {
        return name.empty() ? 0 : static_cast<int>(WK_TextureManager::getTextures(name).size());
    }
    static bool isChar(const std::string& name) { return parser().charParser.things.find(name) != nullptr; }
    static bool isWorkingShot(const std::string& name) {
        const auto shot = parser().bulletParser.things.find(name);
        return shot && shot->bulletType != "chain" && frameCount(shot->clipClass) > 0;
    }

    /// A challenge may ask only for what the player can own before winning that city.
    static void expectOnSaleElsewhere(const Unlockable* item, const WK_RegionMapXML& city) {
        ASSERT_TRUE(item);
        EXPECT_NE(item->requiredRegion("undead"), city.name);
    }

    static void expectCanBeMet(const Challenge& challenge, const WK_RegionMapXML& city, const NameCounts& quota) {
        SCOPED_TRACE(challenge.id);
        EXPECT_GT(challenge.bonus, 0);
        if (challenge.id == "killTotalSquads") {
            EXPECT_LE(challenge.amount(), challenge.squadName.empty() ? quota.sum() : quota.get(challenge.squadName));
        } else if (challenge.id == "summonTotalSquads" && challenge.squadName.empty()) {
            EXPECT_LE(challenge.amount(), static_cast<int>(WK_Status::loadoutSize));
        } else if (challenge.id == "summonTotalSquads") {
            EXPECT_EQ(challenge.amount(), 1);
            expectOnSaleElsewhere(world().allSquads.find(challenge.squadName).get(), city);
        } else if (challenge.id == "killTotalSquadsWithSpell") {
            const auto support = world().allSpells.find(challenge.spellName.empty() ? "Grenade" : challenge.spellName);
            expectOnSaleElsewhere(support.get(), city);
            EXPECT_TRUE(support && support->damageUnit > 0);
            EXPECT_LE(challenge.amount(), quota.sum() / 4);
        } else if (challenge.id == "gatherGold") {
            EXPECT_LT(challenge.amount(), goldCarried(quota));
        } else if (challenge.id == "destroyLevelWithOnly") {
            EXPECT_TRUE(world().allSquads.find(challenge.text(challenge.id)));
        } else {
            EXPECT_THAT(challenge.id, AnyOf("timeTrial", "survive", "noSpell"));
        }
    }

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

    static NameCounts quotaOf(pugi::xml_node level) {
        NameCounts quota;
        const pugi::xml_node squads = level.child("objectgroup").next_sibling("objectgroup");
        for (const pugi::xpath_node entry : squads.select_nodes(".//property"))
            quota[entry.node().attribute("name").value()] += entry.node().attribute("value").as_int();
        return quota;
    }

    static pugi::xml_attribute property(pugi::xml_node level, const char* name) {
        return level.child("properties").find_child_by_attribute("name", name).attribute("value");
    }
};

TEST_F(ShippedData, EveryAssetThatATableNamesExists) {
    const char* query = "//*[starts-with(name(), 'sfx')] | //hitSound | //fxAnimation | //spell/clip | "
                        "//*[starts-with(name(), 'image')] | //clipClass | //buildingClipClass | "
                        "//*[contains(name(), 'Sounds')]/name | //picClass | //*[@type = 'Class'][text()]";
    for (const std::string& path : assets::list("tables/")) {
        const pugi::xml_document table = runtime::loadXml(path);
        for (const pugi::xpath_node found : table.select_nodes(query))
            EXPECT_NE(findAssetClass(found.node().text().get()), "") << path << ": " << found.node().text().get();
    }
}

TEST_F(ShippedData, EveryCharacterCanBeBuiltAndFight) {
    for (const auto& unit : parser().charParser.things) {
        SCOPED_TRACE(unit->name);
        EXPECT_GT(unit->scale, 0);
        EXPECT_TRUE(isChar(unit->infectedInto));
        EXPECT_TRUE(parser().chatParser.things.find(unit->chat));
        EXPECT_TRUE(unit->bulletName.empty() || isWorkingShot(unit->bulletName));
        EXPECT_EQ(unit->lifeSpan > 0, unit->race == "undead");
        EXPECT_FALSE(unit->levels.empty());
        for (const ArrayEntry& level : unit->levels) {
            for (const char* stat : {"health", "moveSpeed", "attackSpeed", "attackAnimationSpeed"})
                EXPECT_GT(level.number(stat), 0) << stat;
            EXPECT_EQ(level.has("specialName") && level.integer("specialDelay") > 0, unit->isHero == 1);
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
            EXPECT_GE(static_cast<int>(unit->levels.size()), squad->maxLevel);
            const bool isCivilian = unit->race == "human" && unit->levels[0].integer("damage") <= 0;
            EXPECT_TRUE(!isCivilian || squad->chars.size() == 1);
        }
        if (squad->race == "human")
            tiers.insert(squad->difficulty);
    }
    EXPECT_EQ(tiers, (std::set{0, 1, 2, 3, 4, 5}));
}

TEST_F(ShippedData, TheTutorialFindsWhatItLendsAndEverythingElseCanBeBought) {
    EXPECT_EQ(world().undeadSquads[0]->name, "Zombies");
    EXPECT_NE(world().undeadSquads[1]->name, "Pellick");
    EXPECT_TRUE(world().undeadSquads[0]->requirement.empty() && world().undeadSquads[0]->requirementRegion.empty());
    EXPECT_LE(world().undeadSquads[0]->price, profile().initialGold);
    EXPECT_TRUE(world().playerSquad.empty());
    EXPECT_THAT(namesOf(world().playerSpell), testing::ElementsAre("Virus", "Grenade"));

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
            EXPECT_LT(std::max(support->hitFrame, support->loopFrameEnd), frameCount(support->clip));
            EXPECT_TRUE(support->loopFrameEnd == 0 || support->hitFrame <= support->loopFrameEnd);
        }
    }
}

TEST_F(ShippedData, EveryLevelIsLoadedWithItsWideVariantAndEveryTilesetWithThem) {
    Names levels{"LevelTutorial", "LevelMainMenu", "LevelMainMenuChristmas"};
    for (const auto& city : parser().regionsVector)
        levels.push_back(city->levelName);
    for (const std::string& level : levels)
        EXPECT_TRUE(parser().levelList.find(level) && parser().levelList.find(level + "HD")) << level;
    EXPECT_EQ(parser().levelList.size(), 122U);
    EXPECT_EQ(parser().imageList.size(), 22U);
    EXPECT_EQ(parser().trivia.size(), 71U);
}

TEST_F(ShippedData, EveryCityLiesOnOneMap) {
    Names listed;
    for (const auto& continent : parser().mapsVector)
        for (const ArrayEntry& entry : continent->regions)
            listed.push_back(entry.text("name"));
    EXPECT_EQ(listed, namesOf(parser().regionsVector));
    for (const auto& city : parser().regionsVector) {
        EXPECT_TRUE(city->unlockMap.empty() || parser().mapsVector.find(city->unlockMap)) << city->name;
        EXPECT_EQ(city->achievements.size(), 4U) << city->name;
    }
}

TEST_F(ShippedData, EveryCityCanBeCompletedAndDestroyed) {
    for (const auto& city : parser().regionsVector) {
        SCOPED_TRACE(city->name);
        const auto document = parser().levelList.find(city->levelName);
        ASSERT_TRUE(document);
        const pugi::xml_node level = document->document_element();
        const NameCounts quota = quotaOf(level);
        for (const auto& [squad, total] : quota)
            ASSERT_TRUE(world().allSquads.find(squad)) << squad;
        EXPECT_LE(property(level, "killObjective").as_int(), quota.sum());
        EXPECT_TRUE(parser().chatParser.things.find(property(level, "chat").value()));
        for (const char* music : {"soundBefore", "soundAfter"})
            EXPECT_NE(findAssetClass(property(level, music).value()), "") << music;
        for (const Challenge& challenge : city->achievements)
            expectCanBeMet(challenge, *city, quota);
    }
}

TEST_F(ShippedData, EveryAchievementCanBeEarned) {
    const int cities = static_cast<int>(parser().regionsVector.size());
    for (const auto& prize : world().allAchievements) {
        SCOPED_TRACE(prize->name);
        EXPECT_NE(prize->clip, "");
        EXPECT_TRUE(prize->destroyTown.empty() && prize->destroyTotalTown == 0);
        EXPECT_LE(std::max(prize->completeTown, prize->destroyTotalTown2), cities);
        EXPECT_LT(prize->getAchievements, static_cast<int>(world().allAchievements.size()));
        for (const std::string& squad : {prize->killUnit, prize->summonSquad})
            EXPECT_TRUE(squad.empty() || world().allSquads.find(squad));
        EXPECT_TRUE(prize->useSpell.empty() || world().allSpells.find(prize->useSpell));
        EXPECT_TRUE(prize->completeTownName.empty() || parser().regionsVector.find(prize->completeTownName));
    }
}

} // namespace
} // namespace game
