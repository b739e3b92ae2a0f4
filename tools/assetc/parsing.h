#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace assetc {

/// The number that is the whole of `text`, if it is one. A whole number may be given a base.
template <class Number = double>
std::optional<Number> parseNumber(std::string_view text, auto... base) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace assetc
