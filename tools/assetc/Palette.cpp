/*
 * Reads named colours from source lines and looks them up, optionally with an opacity after a
 * slash. Malformed colours and repeated names fail at their line, and `at` adds the same kind of
 * failure to the plain lookup of `find`.
 */
#include "assetc/Palette.h"

#include "assetc/parsing.h"

#include <fmt/core.h>

namespace assetc {

Palette::Palette(const Project& project) : Palette(readSource(project.sources / "palette.txt")) {}

Palette::Palette(const std::vector<SourceLine>& lines) {
    for (const SourceLine& line : lines) {
        const auto colour = Colour::fromHex(line.word(1));
        if (!colour)
            line.fail("a colour is six hexadecimal digits");
        // `emplace` leaves an existing entry alone and reports false, which exposes the duplicate.
        if (!colours_.emplace(line.word(0), *colour).second)
            line.fail(fmt::format("the colour \"{}\" is named twice", line.word(0)));
    }
}

std::optional<Colour> Palette::find(std::string_view name) const {
    // Without a slash, `substr` takes the whole name and the opacity is 100.
    const std::size_t slash = name.find('/');
    const auto entry = colours_.find(name.substr(0, slash));
    const auto percent = slash == std::string_view::npos ? 100 : parseNumber<unsigned>(name.substr(slash + 1));
    if (entry == colours_.end() || !percent || *percent > 100)
        return std::nullopt;
    Colour colour = entry->second;
    // Integer division rounds down: "ink/30" gives 30 * 255 / 100 = 76.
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
