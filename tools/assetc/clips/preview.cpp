/*
 * Collects each distinct colour attribute of the clips' SVG files, walking their elements
 * recursively, and writes a CSS rule that gives it the palette's real colour. The rules are held
 * in a set, so repeats vanish and the output is sorted.
 */
#include "assetc/clips/preview.h"

#include "assetc/clips/ArtWriter.h"

#include <fmt/format.h>

namespace assetc::clips {
namespace {

constexpr std::string_view compilerDefaults =
    "svg { stroke-linejoin: round; stroke-linecap: round; font-family: 'League Spartan'; font-weight: bold }\n"
    "text { paint-order: stroke }\n";

/// A style sheet cannot make a gradient, so its middle colour stands in for it.
std::optional<Colour> flatColour(const std::string& paint, const Palette& palette) {
    // Without a colon, find() gives npos and adding 1 wraps to 0, so the whole text is split. Of
    // three stops the second is taken, of two the first.
    const auto stops = split(paint.substr(paint.find(':') + 1), ".");
    return stops.empty() ? std::nullopt : palette.find(stops[(stops.size() - 1) / 2]);
}

void addRules(const Element& element, const Palette& palette, std::set<std::string>& rules) {
    for (const auto& [name, paint] : element.attributes) {
        const auto colour = takesColour(name) ? flatColour(paint, palette) : std::nullopt;
        if (!colour)
            continue;
        // The part before the hyphen names the matching property: "stop-color" leads to
        // "stop-opacity".
        const std::string opacity =
            colour->a == 255 ? "" : fmt::format("; {}-opacity: {:.2f}", split(name, "-").front(), colour->a / 255.0);
        rules.insert(fmt::format("[{0}=\"{1}\"] {{ {0}: #{2:02x}{3:02x}{4:02x}{5} }}\n", name, paint, colour->r,
                                 colour->g, colour->b, opacity));
    }
    for (const Element& child : element.children)
        addRules(child, palette, rules);
}

} // namespace

std::string previewStyleSheet(const Project& project) {
    const Palette palette(project);
    std::set<std::string> rules;
    for (const fs::path& file : project.sourceFiles("clips", ".svg"))
        addRules(readSvg(file), palette, rules);
    return fmt::format("{}{}", compilerDefaults, fmt::join(rules, ""));
}

} // namespace assetc::clips
