/*
 * Checks the XML tables and passes them on unchanged. Each file is parsed, then the text of its
 * typed fields is matched against the form of their type. The first error throws with the file and
 * line, before that table is written.
 */
#include "assetc/tables/tables.h"

#include "assetc/SourceLine.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <regex>

namespace assetc {
namespace {

/// The game would read a mistyped number as 0, and pass over a field whose type it does not know.
void checkTypedValues(const pugi::xml_document& table, const fs::path& file, std::string_view text) {
    static const std::string real = R"(-?\d*\.?\d+)";
    // The whole value has to match, without spaces around it. Number takes "-3.25" and ".5" but
    // not "5.", and an empty field fails in all four forms.
    static const std::map<std::string, std::regex> forms{{"int", std::regex(R"(-?\d+)")},
                                                         {"uint", std::regex(R"(\d+|0x[\da-fA-F]+)")},
                                                         {"Number", std::regex(real)},
                                                         {"Point", std::regex(real + ", *" + real)}};
    static const std::set<std::string> freeForms{"String", "Class", "Array", "Achievement"};
    for (const pugi::xpath_node& found : table.select_nodes("//*[@type]")) {
        const pugi::xml_node field = found.node();
        const std::string type = field.attribute("type").value();
        if (freeForms.contains(type))
            continue;
        const auto fail = [&](const std::string& reason) {
            throw SourceError(file, lineAt(text, field.offset_debug()), reason);
        };
        // fail throws, so forms.at below is reached only with a known type.
        if (!forms.contains(type))
            fail(fmt::format("there is no type \"{}\"", type));
        if (!std::regex_match(field.child_value(), forms.at(type)))
            fail(fmt::format("\"{}\" is no {}", field.child_value(), type));
    }
}

} // namespace

void compileTables(const Project& project, Outputs& outputs) {
    for (const fs::path& file : project.sourceFiles("tables", ".xml")) {
        const std::string text = readFile(file);
        pugi::xml_document document;
        // load_buffer parses a copy, which leaves the text as it was for writing.
        if (const auto result = document.load_buffer(text.data(), text.size()); !result)
            throw SourceError(file, lineAt(text, result.offset), result.description());
        checkTypedValues(document, file, text);
        outputs.write("tables/" + file.filename().string(), text);
    }
}

} // namespace assetc
