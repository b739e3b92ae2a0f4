#include "assetc/Palette.h"

#include <fmt/core.h>

#include <charconv>

namespace assetc {
namespace {

std::optional<unsigned> readWhole(std::string_view text, int base) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base);
    if (error != std::errc() || end != text.end())
        return std::nullopt;
    return value;
}

} // namespace

Palette::Palette(const Project& project) : Palette(readSource(project.sources / "palette.txt")) {}

Palette::Palette(const std::vector<SourceLine>& lines) {
    for (const SourceLine& line : lines) {
        const auto rgb = readWhole(line.word(1), 16);
        if (!rgb || line.word(1).size() != 6)
            line.fail("a colour is six hexadecimal digits");
        const auto channel = [&](int shift) { return static_cast<std::uint8_t>(*rgb >> shift); };
        if (!colours_.emplace(line.word(0), Colour{channel(16), channel(8), channel(0), 255}).second)
            line.fail(fmt::format("the colour \"{}\" is named twice", line.word(0)));
    }
}

std::optional<Colour> Palette::find(std::string_view name) const {
    const std::size_t slash = name.find('/');
    const auto entry = colours_.find(name.substr(0, slash));
    const auto percent = slash == std::string_view::npos ? 100 : readWhole(name.substr(slash + 1), 10);
    if (entry == colours_.end() || !percent || *percent > 100)
        return std::nullopt;
    Colour colour = entry->second;
    colour.a = static_cast<std::uint8_t>(*percent * 255 / 100);
    return colour;
}

Colour Palette::at(std::string_view name, const SourceLine& line) const {
    const auto colour = find(name);
    if (!colour)
        line.fail(fmt::format("the palette has no colour \"{}\"", name));
    return *colour;
}

} // namespace assetc
