/*
 * Builds characters from source lines in two steps. The constructor files every cast line under
 * its keyword and name, so that lines may refer to each other in any order. Reading then makes the
 * parts, and after them the characters, whose rigs, styles, moves and colours are looked up by
 * name. An unknown name fails at the line that used it. The tables and the result point into the
 * given lines, which must outlive them.
 */
#include "assetc/sprites/Cast.h"

#include "assetc/drawing/Paint.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace assetc {
namespace {

/// A range of a unit's strip. The game never shows the fourth frame of "panic" and "death".
struct Action {
    const char* name;
    std::size_t frames;
};
// The order here is the order of the strip: "idle" takes frames 0 to 3, "attack" 20 to 23, and a
// dance, if there is one, follows from frame 28.
constexpr std::array<Action, 7> actions{
    {{"idle", 4}, {"stroll", 4}, {"march", 4}, {"panic", 4}, {"special", 4}, {"attack", 4}, {"death", 4}}};
constexpr Action dance{"dance", 48};

// Returns a reference into the table, so the table must outlive its use. `line` is the one blamed
// for a missing name.
template <class Table>
const typename Table::mapped_type& lookUp(const Table& table, const std::string& name, std::string_view kind,
                                          const SourceLine& line) {
    const auto found = table.find(name);
    if (found == table.end())
        line.fail(fmt::format("there is no {} \"{}\"", kind, name));
    return found->second;
}

// Gives the first child with this keyword, or null, for lines that are optional or have a
// fallback.
const SourceLine* findChild(const SourceLine& line, const std::string& keyword) {
    const auto found = std::ranges::find(line.children, keyword, [](const auto& child) { return child.words[0]; });
    return found == line.children.end() ? nullptr : &*found;
}

const SourceLine& child(const SourceLine& line, const std::string& keyword) {
    const SourceLine* found = findChild(line, keyword);
    if (!found)
        line.fail(fmt::format("\"{}\" lacks its \"{}\" line", line.text, keyword));
    return *found;
}

Part readPart(const SourceLine& line) {
    static const std::map<std::string, Joint> joints{{"back", Joint::back},
                                                     {"body", Joint::body},
                                                     {"head", Joint::head},
                                                     {"hand", Joint::hand},
                                                     {"offhand", Joint::offhand}};
    if (line.children.empty())
        line.fail("a part needs a grid");
    Part part;
    part.source = &line;
    part.joint = lookUp(joints, line.word(2), "joint", line);
    // Held parts give x and y in words 3 and 4; the others give only y, in word 3.
    const bool held = part.joint == Joint::hand || part.joint == Joint::offhand;
    part.x = held ? line.integer(3) : 0;
    part.y = line.integer(held ? 4 : 3);

    for (const SourceLine& row : line.children) {
        // Compares word lengths with the first row: after "ab abc", a row "xy xyz" passes, but
        // "xy" or "xyz xy" fails.
        const auto& first = line.children.front().words;
        if (row.words.size() > part.grids.size() ||
            !std::ranges::equal(row.words, first, {}, &std::string::size, &std::string::size))
            row.fail("a part has up to three grids side by side, and the rows of each are equally long");
        // Each word of a row belongs to the grid of one view, so the grids grow side by side.
        for (std::size_t view = 0; view < row.words.size(); ++view)
            part.grids[view].push_back(row.words[view]);
    }
    // A single grid serves all three views.
    if (part.grids[1].empty())
        part.grids[1] = part.grids[2] = part.grids[0];
    return part;
}

Rig readRig(const SourceLine& line) {
    const auto limbs = [](const SourceLine& sizes) {
        return Rig::Limbs{sizes.integer(1), sizes.integer(2), sizes.integer(3)};
    };
    const auto& parts = child(line, "parts").words;
    // The values follow the order of the fields in Rig. The first word of the "parts" line is its
    // keyword and is left out.
    return {limbs(child(line, "legs")),
            limbs(child(line, "arms")),
            child(line, "torso").integer(1),
            child(line, "shadow").integer(1),
            {parts.begin() + 1, parts.end()}};
}

/// Applies one line of a movement, such as "body 0 1 0 mood scared".
void applyToPose(Pose& pose, const SourceLine& line) {
    // Rebuilt on each call because it points into this very pose.
    const std::map<std::string, Reach*> reaches{{"body", &pose.body},     {"head", &pose.head},
                                                {"hand", &pose.hands[0]}, {"offhand", &pose.hands[1]},
                                                {"foot", &pose.feet[0]},  {"offfoot", &pose.feet[1]}};
    static const std::map<std::string, View> views{
        {"south", View::south}, {"west", View::west}, {"north", View::north}, {"east", View::east}};

    std::size_t next = 0;
    // Each call moves on by one word. Braced lists are evaluated from left to right, so the
    // numbers land in their fields in the order written.
    const auto number = [&] { return line.integer(next++); };
    while (next < line.words.size()) {
        const std::string& key = line.words[next++];
        if (key == "tilt")
            pose.tilt = {number(), number(), number()};
        else if (key == "tip")
            pose.tip = number();
        else if (key == "jump")
            pose.jump = number();
        else if (key == "dim")
            pose.dim = number();
        else if (key == "mood")
            pose.mood = line.word(next++);
        else if (key == "view")
            pose.view = lookUp(views, line.word(next++), "view", line);
        else if (key == "fire")
            pose.fire = true;
        else if (key == "drop")
            pose.emptyHanded = true;
        else if (key != "rest")
            *lookUp(reaches, key, "pose setting", line) = {number(), number(), number()};
    }
}

class CastReader {
public:
    CastReader(const std::vector<SourceLine>& lines, const Palette& palette) : palette_(palette) {
        for (const SourceLine& line : lines)
            if (isCastKeyword(line.word(0)) && !lines_[line.word(0)].emplace(line.word(1), &line).second)
                line.fail(fmt::format("there already is a {} \"{}\"", line.word(0), line.word(1)));
    }

    Cast read() {
        // Parts come first because each character checks its own against them. Both loops go by
        // name, not by the order of the lines.
        for (const auto& [name, line] : lines_["part"])
            cast_.parts.emplace(name, readPart(*line));
        for (const auto& [name, line] : lines_["character"])
            cast_.characters.push_back(readCharacter(*line));
        // Empties the reader, so this can be called only once.
        return std::move(cast_);
    }

private:
    const SourceLine& named(const std::string& kind, const std::string& name, const SourceLine& user) {
        // A keyword with no lines at all gets an empty table here, and so the usual message about
        // a missing name.
        return *lookUp(lines_[kind], name, kind, user);
    }

    Character readCharacter(const SourceLine& line) {
        Character character;
        character.name = line.word(1);
        character.source = &line;
        character.rig = readRig(named("rig", line.word(2), line));
        character.poses = readPoses(line);
        character.colours = readColours(line);

        const SourceLine& worn = child(line, "parts");
        // The rig's parts come before the character's own, and the list keeps that order.
        character.parts = character.rig.parts;
        character.parts.insert(character.parts.end(), worn.words.begin() + 1, worn.words.end());
        // Only checks that the part exists; the result is not needed.
        for (const std::string& part : character.parts)
            lookUp(cast_.parts, part, "part", worn);
        return character;
    }

    /// An action's line: the character's own, else its style's, else that of the style that this one is like.
    const SourceLine& actionLine(const SourceLine& character, const std::string& action) {
        if (const SourceLine* own = findChild(character, action))
            return *own;
        const SourceLine* style = &named("style", character.word(3), character);
        // Follows the chain until a style has the action or is like no other. A chain without a
        // loop cannot take more hops than there are styles, so exceeding that number proves a
        // loop.
        for (std::size_t hops = 0; style->words.size() > 2 && !findChild(*style, action); ++hops) {
            if (hops > lines_["style"].size())
                style->fail("this style is like itself");
            style = &named("style", style->word(3), *style);
        }
        // Fails if the last style of the chain lacks the action too.
        return child(*style, action);
    }

    std::vector<Pose> readPoses(const SourceLine& character) {
        std::vector<Pose> poses;
        for (const Action& action : actions)
            appendPoses(poses, actionLine(character, action.name), action.frames);
        // Only the character's own line counts for a dance; styles are not asked.
        if (const SourceLine* steps = findChild(character, dance.name))
            appendPoses(poses, *steps, dance.frames);
        return poses;
    }

    /// Lays the movements that a line names over each other; a short one repeats.
    void appendPoses(std::vector<Pose>& poses, const SourceLine& line, std::size_t count) {
        for (std::size_t frame = 0; frame < count; ++frame) {
            Pose& pose = poses.emplace_back();
            // Later moves win where two set the same thing; whatever they leave alone stays from
            // the earlier ones.
            for (std::size_t word = 1; word < line.words.size(); ++word) {
                const SourceLine& move = named("move", line.words[word], line);
                if (move.children.empty())
                    move.fail("a move needs at least one pose");
                // A move of two poses shows 0, 1, 0, 1 over four frames; one of six would show
                // only its first four.
                applyToPose(pose, move.children[frame % move.children.size()]);
            }
        }
    }

    /// A letter's line reads "letter KEY NAME DEFAULT"; the default is a colour, or "=" and another letter's name.
    std::map<char, Colour> readColours(const SourceLine& character) {
        // Maps each letter's name to its colour word: first all the defaults, then the character's
        // choices over them.
        std::map<std::string, std::string> chosen;
        for (const auto& [key, letter] : lines_["letter"])
            chosen[letter->word(2)] = letter->word(3);
        const SourceLine& choices = child(character, "colours");
        for (std::size_t word = 1; word < choices.words.size(); word += 2) {
            // Called for its failure alone, since the assignment below would quietly add an
            // unknown name.
            lookUp(chosen, choices.words[word], "letter named", choices);
            chosen[choices.words[word]] = choices.word(word + 1);
        }

        std::map<char, Colour> colours;
        for (const auto& [key, letter] : lines_["letter"]) {
            std::string name = chosen.at(letter->word(2));
            // Resolved after the choices are in, so a letter set to "=coat" follows the coat this
            // character chose. Only one such step is taken.
            if (name.starts_with('='))
                name = lookUp(chosen, name.substr(1), "letter named", choices);
            const Colour colour = palette_.at(name, choices);
            // The capital gets the shaded colour. It is set first so that a key without a capital,
            // such as a digit, ends up with the plain colour.
            colours[static_cast<char>(std::toupper(key[0]))] = shaded(colour, -2);
            colours[key[0]] = colour;
        }
        return colours;
    }

    const Palette& palette_;
    // By keyword, then by name.
    std::map<std::string, std::map<std::string, const SourceLine*>> lines_;
    Cast cast_;
};

} // namespace

bool isCastKeyword(std::string_view word) {
    // These are the keywords under which the reader looks lines up; one missing here would never
    // reach its table.
    constexpr std::array<std::string_view, 6> keywords{"letter", "part", "rig", "move", "style", "character"};
    return std::ranges::find(keywords, word) != keywords.end();
}

Cast readCast(const std::vector<SourceLine>& lines, const Palette& palette) {
    return CastReader(lines, palette).read();
}

} // namespace assetc
