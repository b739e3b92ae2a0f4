/*
 * Fills records from XML tables. `readTable` gets the fields of a new record from its caller, and
 * `parseField` matches each child element to a field by its tag. `parseValue` then converts the
 * text as the `type` attribute says, and `store` fits the result to the C++ type of the field. An
 * element with an unknown tag or type is skipped, so the field keeps its default.
 */
#include "game/data/WK_XMLParser.h"

#include "game/core/WK_TextureManager.h"
#include "game/core/numbers.h"
#include "platform/overlay/Clip.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/runtime.h"

#include <optional>
#include <pugixml.hpp>
#include <type_traits>

namespace game {
namespace {

/// What the text of a field element stands for, before it is converted to the type of its field.
using Value = std::variant<double, std::string, Point, ArrayList, ChallengeList>;

std::string textOf(pugi::xml_node node) {
    return node.text().get();
}

/// The entry's `id` stays empty when the element holds nothing.
ArrayEntry parseEntry(pugi::xml_node element) {
    // Nested elements each add a value under their own tag, and the last child gives the entry its
    // id. Plain text goes under the tag of the element itself: `text` holding "Hi" gives the id
    // "text" and the value "Hi".
    ArrayEntry entry;
    for (const pugi::xml_node node : element.children()) {
        entry.id = node.type() == pugi::node_element ? node.name() : element.name();
        entry.values[entry.id] = textOf(node);
    }
    return entry;
}

ArrayList parseArray(pugi::xml_node array) {
    ArrayList list;
    for (const pugi::xml_node element : array.children())
        if (ArrayEntry entry = parseEntry(element); !entry.id.empty())
            list.push_back(std::move(entry));
    return list;
}

// The attribute of the last child wins over the element's own. An element without children yields
// a null node, which has no attributes, so the element's own is used.
pugi::xml_attribute challengeAttribute(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute inner = element.last_child().attribute(name);
    return inner ? inner : element.attribute(name);
}

ChallengeList parseAchievement(pugi::xml_node array) {
    ChallengeList list;
    for (const pugi::xml_node element : array.children()) {
        Challenge challenge{parseEntry(element)};
        if (challenge.id.empty())
            continue;
        challenge.difficulty = challengeAttribute(element, "difficulty").as_string("any");
        challenge.bonus = toInt(parseNumber(challengeAttribute(element, "bonus").value()));
        list.push_back(std::move(challenge));
    }
    return list;
}

// "3,4,5" gives (3, 4), since what follows a second comma is dropped. A lone number leaves y at
// `unsetNumber`.
Point parsePoint(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return {parseNumber(text), unsetNumber};
    const std::string_view rest = text.substr(comma + 1);
    return {parseNumber(text.substr(0, comma)), parseNumber(rest.substr(0, rest.find(',')))};
}

std::optional<Value> parseValue(pugi::xml_node element) {
    const std::string_view type = element.attribute("type").value();
    const std::string text = textOf(element);
    if (type == "String")
        return text;
    if (type == "int")
        return static_cast<double>(toInt(parseNumber(text)));
    // A negative result turns into its unsigned counterpart, -1 into 4294967295, which a double
    // holds exactly.
    if (type == "uint")
        return static_cast<double>(static_cast<std::uint32_t>(toInt(parseNumber(text))));
    if (type == "Number")
        return parseNumber(text);
    // An empty class name matches no later test either, so the field keeps its default.
    if (type == "Class" && !text.empty())
        return findAssetClass(text);
    if (type == "Array")
        return parseArray(element);
    if (type == "Achievement")
        return parseAchievement(element);
    if (type == "Point")
        return parsePoint(text);
    return std::nullopt;
}

/// Numbers and texts convert into each other; a list or a point goes only into a field of its own kind.
template <class Target, class Source>
void store(Target& field, Source& value) {
    constexpr bool fromNumber = std::is_same_v<Source, double>;
    constexpr bool fromText = std::is_same_v<Source, std::string>;
    if constexpr (std::is_same_v<Target, Source>) {
        field = std::move(value);
    } else if constexpr (std::is_same_v<Target, bool> && fromNumber) {
        // NaN differs from 0, so without the second test a value that is not a number would set
        // the flag.
        field = value != 0 && !std::isnan(value);
    } else if constexpr (std::is_same_v<Target, bool> && fromText) {
        field = !value.empty();
    } else if constexpr (std::is_integral_v<Target> && fromNumber) {
        field = static_cast<Target>(toInt(value));
    } else if constexpr (std::is_arithmetic_v<Target> && fromText) {
        // The second call picks the branch for numbers, so whole-number fields still go through
        // `toInt`.
        double number = parseNumber(value);
        store(field, number);
    } else if constexpr (std::is_same_v<Target, std::string> && fromNumber) {
        field = toText(value);
    }
}

void parseField(const Fields& fields, pugi::xml_node element) {
    const auto field = std::ranges::find(fields, std::string_view(element.name()), &Field::name);
    if (field == fields.end())
        return;
    if (auto value = parseValue(element))
        std::visit([](auto* target, auto& source) { store(*target, source); }, field->value, *value);
}

} // namespace

AssetClass findAssetClass(const std::string& name) {
    if (overlay::Clip::exists(name) || assets::find("sounds/" + name + ".ogg") || WK_TextureManager::hasTextures(name))
        return name;
    // The miss is only traced and reading goes on, with the empty text as the field's value.
    runtime::trace("No asset is named " + name);
    return {};
}

void readTable(const pugi::xml_document& table, const std::function<Fields()>& newRecord) {
    for (const pugi::xml_node record : table.document_element().children()) {
        const Fields fields = newRecord();
        for (const pugi::xml_node element : record.children())
            parseField(fields, element);
    }
}

} // namespace game
