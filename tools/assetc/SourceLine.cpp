/*
 * Reads indented text into trees of lines and turns their words into numbers. parseSource builds
 * the tree in one pass from the indents, and callers then ask a line for a word, integer or real.
 * A missing word or a malformed number ends in fail, which throws a SourceError with the line's
 * own file and number.
 */
#include "assetc/SourceLine.h"

#include "assetc/parsing.h"

#include <fmt/core.h>

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace assetc {
namespace {

template <class Number>
Number readNumber(const SourceLine& line, std::size_t index, std::string_view kind) {
    const std::string& word = line.word(index);
    const auto value = parseNumber<Number>(word);
    if (!value)
        line.fail(fmt::format("\"{}\" is not {}", word, kind));
    return *value;
}

std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    // Within double quotes, std::quoted takes a backslash as an escape for the next character.
    for (std::string word; stream >> std::quoted(word);)
        words.push_back(word);
    return words;
}

} // namespace

SourceError::SourceError(const fs::path& file, int line, std::string_view reason)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, reason)) {}

const std::string& SourceLine::word(std::size_t index) const {
    // Asking for index 2 of a line with two words reports that it needs at least 3.
    if (index >= words.size())
        fail(fmt::format("\"{}\" needs at least {} words", text, index + 1));
    return words[index];
}

int SourceLine::integer(std::size_t index) const {
    return readNumber<int>(*this, index, "a whole number");
}

double SourceLine::real(std::size_t index) const {
    return readNumber<double>(*this, index, "a number");
}

void SourceLine::fail(std::string_view reason) const {
    throw SourceError(file, number, reason);
}

std::vector<SourceLine> parseSource(std::string_view text, const fs::path& file) {
    std::vector<SourceLine> top;
    std::vector<std::size_t> openIndents;
    std::istringstream stream{std::string(text)};
    int number = 0;
    for (std::string raw; std::getline(stream, raw);) {
        ++number;
        const std::size_t indent = raw.find_first_not_of(" \r");
        if (indent == std::string::npos || raw.compare(indent, 2, "//") == 0)
            continue;
        if (raw[indent] == '\t')
            throw SourceError(file, number, "indent with spaces, not tabs");

        // Closes the lines indented as deeply as this one or deeper. After indents 0, 4 and 8, a
        // line at 4 drops the 8 and the earlier 4, and so becomes a child of the line at 0.
        while (!openIndents.empty() && openIndents.back() >= indent)
            openIndents.pop_back();
        // Walks down from the top each time, because a push_back can move lines in memory and a
        // kept pointer would dangle. The last line at each depth is the open one.
        std::vector<SourceLine>* siblings = &top;
        for (std::size_t depth = 0; depth < openIndents.size(); ++depth)
            siblings = &siblings->back().children;
        openIndents.push_back(indent);

        const std::string trimmed = raw.substr(indent, raw.find_last_not_of(" \r") + 1 - indent);
        siblings->push_back({file, number, trimmed, splitWords(trimmed), {}});
    }
    return top;
}

std::vector<SourceLine> readSource(const fs::path& file) {
    return parseSource(readFile(file), file);
}

int lineAt(std::string_view text, std::size_t offset) {
    // Lines count from 1, and a line break belongs to the line that it ends.
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

} // namespace assetc
