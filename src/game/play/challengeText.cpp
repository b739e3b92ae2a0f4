/*
 * Words a level challenge twice: as a coloured row, with a white label and a yellow value, and as
 * a plain tooltip. The challenge's id picks a template, small helpers fill in counts, times and
 * names, and the bonus line is added to the tooltip at the end. An id without a template gives no
 * text at all.
 */
#include "game/play/challengeText.h"

#include "game/data/ArrayList.h"

namespace game {
namespace {

std::string white(const std::string& text) {
    return R"(<font color="#ffffff">)" + text + "</font>";
}

std::string yellow(const std::string& text) {
    return R"(<font color="#ffff00">)" + text + "</font>";
}

// Splits the seconds into minutes and a remainder and leaves out a part that is zero: 45 gives "45
// seconds", 120 gives "2 minutes", and 150 gives "2 minutes 30 seconds" in the row but "2 minutes
// and 30 seconds" in the tooltip.
ChallengeText timed(const std::string& task, const std::string& rule, int totalSeconds) {
    const std::string minutes = std::to_string(totalSeconds / 60) + " minutes";
    const std::string seconds = std::to_string(totalSeconds % 60) + " seconds";
    const auto worded = [&](const std::string& inRow, const std::string& inTooltip) {
        return ChallengeText{white(task) + yellow(" " + inRow), rule + inTooltip};
    };
    if (totalSeconds < 60)
        return worded(seconds, seconds);
    if (totalSeconds % 60 == 0)
        return worded(minutes + " ", minutes);
    return worded(minutes + " " + seconds, minutes + " and " + seconds);
}

ChallengeText kill(const std::string& count, const std::string& squad) {
    // An empty squad name means that any victim counts, so a count of 20 reads "20 people".
    const std::string victims = count + " " + (squad.empty() ? "people" : squad);
    return {white("Kill ") + yellow(" " + victims), "Kill at least " + victims};
}

ChallengeText killWithSupport(const std::string& count, const std::string& support) {
    // Builds on the wording for any victim, then appends the support, or "any support" when none
    // is named.
    const auto [row, tooltip] = kill(count, "");
    if (support.empty())
        return {row + white(" with support"), tooltip + " with any support"};
    return {row + white(" with ") + white(" " + support), tooltip + " with " + support + " support"};
}

ChallengeText summon(const std::string& count, const std::string& squad) {
    const std::string summoned = count + " " + (squad.empty() ? "squads" : squad);
    // The word "squads" must appear once: without a name it is already in the count, as in "3
    // squads", while a named squad gets it appended here.
    return {white("Summon ") + yellow(" " + summoned),
            "Summon at least " + summoned + (squad.empty() ? "" : " squads")};
}

ChallengeText flag(const std::string& title, const std::string& rule) {
    return {white(" ") + yellow(" " + title), rule};
}

std::optional<ChallengeText> wording(const Challenge& challenge) {
    const std::string& id = challenge.id;
    // Looked up under the challenge's own id before the id is recognised, so the lookup also runs
    // for flags and unknown ids that never use the value.
    const std::string& value = challenge.text(id);
    if (id == "timeTrial")
        return timed("Kill all in ", "Win this level in at least ", challenge.amount());
    if (id == "survive")
        return timed("Survive for ", "Survive in at least ", challenge.amount());
    // Ids are compared whole, so this does not catch killTotalSquadsWithSpell, and the order of
    // these tests does not matter.
    if (id == "killTotalSquads")
        return kill(value, challenge.squadName);
    if (id == "summonTotalSquads")
        return summon(value, challenge.squadName);
    if (id == "killTotalSquadsWithSpell")
        return killWithSupport(value, challenge.spellName);
    if (id == "gatherGold")
        return {
            {white("Gather ") + yellow(" " + value + " golds"), "Gather at least " + value + " golds in this level"}};
    if (id == "noDamageCastle")
        return {{yellow("No damage to castle"), "Win the level without any damage to your castle"}};
    if (id == "captureAllBuildings")
        return flag("Capture All Buildings", "Capture all enemy's and neutral's buildings");
    if (id == "noSpell")
        return flag("No Support", "Kill all without using any support");
    if (id == "noUpgrade")
        return flag("No Upgrades", "Finish the level without using any upgrades");
    if (id == "destroyLevelWithOnly")
        return {{white(" Use only ") + yellow(value + " Squad"), "Win the level with only using " + value + " squad"}};
    // The caller has to handle this case, since a level's data may hold an id with no template
    // here.
    return std::nullopt;
}

} // namespace

std::optional<ChallengeText> challengeText(const Challenge& challenge) {
    auto text = wording(challenge);
    // The bonus goes into the tooltip only, and an empty result passes through untouched.
    if (text)
        text->tooltip += "\n\nBonus " + std::to_string(challenge.bonus) + " gold";
    return text;
}

} // namespace game
