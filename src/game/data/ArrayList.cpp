/*
 * Finds a value of a table entry by key and converts its text to a number on request. A number
 * passes through trimming, the removal of one sign and a choice between hexadecimal and decimal,
 * and must then be used up to its last character.
 */
#include "game/data/ArrayList.h"

#include "game/core/numbers.h"
#include "game/data/Field.h"

#include <charconv>

namespace game {
namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // In a text of blanks only, `min` turns npos into the full size, so everything goes; npos + 1
    // below then wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

template <class Number>
double parseWhole(std::string_view text, auto format) {
    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format);
    // Trailing characters void the whole text: "12px" stops at the p and gives NaN, as does "0x"
    // without digits.
    return error == std::errc() && end == text.data() + text.size() ? static_cast<double>(value) : unsetNumber;
}

double parseMagnitude(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X"))
        return parseWhole<std::uint64_t>(text.substr(2), 16);
    // The library would also take "inf", "nan" and a second sign.
    if (text.find_first_of("0123456789.") != 0)
        return unsetNumber;
    return parseWhole<double>(text, std::chars_format::general);
}

} // namespace

double parseNumber(std::string_view text) {
    text = trimmed(text);
    if (text.empty())
        return 0;
    if (text.front() == '-')
        return -parseMagnitude(text.substr(1));
    return parseMagnitude(text.substr(text.front() == '+' ? 1 : 0));
}

const std::string& ArrayEntry::text(std::string_view key) const {
    static const std::string absent;
    const auto found = values.find(key);
    return found == values.end() ? absent : found->second;
}

double ArrayEntry::number(std::string_view key) const {
    // The `has` test keeps an absent key (NaN) apart from a key with blank text (0).
    return has(key) ? parseNumber(text(key)) : unsetNumber;
}

int ArrayEntry::integer(std::string_view key) const {
    return toInt(number(key));
}

} // namespace game
