/*
 * Turns a group of elements into a self-contained SVG file and resolves colour names on the way.
 * vector has an SvgWriter produce the markup, which gathers the definitions and gradients it
 * meets, then measures the result and stores it with a viewBox that fits. The markup itself is the
 * key for reuse, so anything that changes its text for equal art costs another file.
 */
#include "assetc/clips/ArtWriter.h"

#include "platform/overlay/internal/DrawList.h"
#include "platform/overlay/internal/svg.h"

#include <fmt/format.h>

namespace assetc::clips {
namespace {

// Extra space around art with a filter, in the art's own units, so that a blur is not cut off at
// the edge.
constexpr double blurRoom = 12;
// The tag is left open: vector adds its own attributes and the closing bracket. Measuring and the
// final file share this start so that fonts and line joins agree in both.
constexpr std::string_view documentStart =
    R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-linejoin="round" stroke-linecap="round" )"
    R"(font-family="League Spartan" font-weight="bold" )";

// Going character by character keeps the ampersand of an entity just written from being escaped
// again.
std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text)
        result += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '"' ? "&quot;" : std::string(1, c);
    return result;
}

/// The attributes as plain SVG has them, colours aside.
Attributes plainAttributes(Element element) {
    // The element is a copy, so taking attributes out leaves the caller's tree alone. "display"
    // gives bold League Spartan, "body" normal DejaVu Sans and any other value bold DejaVu Sans,
    // replacing a family or weight set on the same element.
    if (element.has("data-font")) {
        const std::string font = element.take("data-font");
        element.attributes["font-family"] = font == "display" ? "League Spartan" : "DejaVu Sans";
        element.attributes["font-weight"] = font == "body" ? "normal" : "bold";
    }
    // Paints the outline beneath the fill, so that a thick stroke does not eat into the letters.
    // An order already given stays, since emplace does not overwrite.
    if (element.tag == "text")
        element.attributes.emplace("paint-order", "stroke");
    // Opacity costs a layer as large as the whole picture, which a single shape can do without.
    if (element.children.empty() && element.tag != "use" && element.has("opacity") &&
        !element.hasAny({"fill-opacity", "stroke-opacity"}))
        element.attributes["fill-opacity"] = element.attributes["stroke-opacity"] = element.take("opacity");
    // Comes last because data-font is still needed above.
    std::erase_if(element.attributes, [](const auto& attribute) { return attribute.first.starts_with("data-"); });
    return std::move(element.attributes);
}

} // namespace

// The ending takes in names such as "stop-color" and "flood-color", while "fill-opacity" stays
// out.
bool takesColour(const std::string& attribute) {
    return attribute == "fill" || attribute == "stroke" || attribute.ends_with("color");
}

// Writes the markup of one group. It holds references to the art writer and to the caller's
// definitions, so it is made for a single call and then dropped.
class ArtWriter::SvgWriter {
public:
    SvgWriter(const ArtWriter& art, const Definitions& own) : art_(art), own_(own) {}

    std::string body(const Element& group) {
        // The content must be written first, because doing so fills definitions_.
        const std::string content = markup(group);
        return "<defs>" + definitions_ + "</defs>" + content;
    }

private:
    std::string markup(const Element& element) {
        if (element.tag.empty())
            return escaped(element.text);
        std::string text = '<' + element.tag;
        for (const auto& [name, value] : plainAttributes(element)) {
            // For "url(#glow)", the closing bracket is at 9, so 4 characters from position 5 give
            // "glow".
            if (value.starts_with("url(#"))
                define(value.substr(5, value.find(')') - 5), element);
            else if (name == "href" && value.starts_with('#'))
                define(value.substr(1), element);
            text += fmt::format(" {}=\"{}\"", name, takesColour(name) ? paint(value, element) : escaped(value));
        }
        text += '>';
        for (const Element& child : element.children)
            text += markup(child);
        return text + "</" + element.tag + '>';
    }

    // Adds a definition to the document once. The id is marked before its markup is written, so
    // definitions that refer to each other do not recurse forever, and nested ones land ahead of
    // the one that uses them. The group's own definitions win over shared ones with the same id.
    void define(const std::string& id, const Element& where) {
        if (!defined_.insert(id).second)
            return;
        const auto& shared = art_.library_.sharedDefinitions();
        if (!own_.contains(id) && !shared.contains(id))
            where.fail(fmt::format("nothing has the id \"{}\"", id));
        const std::string definition = markup(own_.contains(id) ? *own_.at(id) : shared.at(id));
        definitions_ += definition;
    }

    // Colours become rgba with an opacity from 0 to 1: a byte of 128 is written as 0.502.
    std::string paint(const std::string& value, const Element& where) {
        if (value == "none" || value == "currentColor" || value.starts_with("url("))
            return value;
        if (value.find("..") != value.npos)
            return gradient(value, where);
        const Colour colour = art_.colour(value, where);
        return fmt::format("rgba({},{},{},{:.3f})", colour.r, colour.g, colour.b, colour.a / 255.0);
    }

    /// "a..b..c" runs downward, "h:a..b" to the right and "r:a..b" outward.
    std::string gradient(const std::string& value, const Element& where) {
        // The size is taken before the insertion, so the first gradient is ramp-0. The same text
        // used again finds its entry and is not defined twice.
        const auto [entry, isNew] = gradients_.emplace(value, fmt::format("ramp-{}", gradients_.size()));
        if (isNew) {
            const bool across = value.starts_with("h:");
            const bool radial = value.starts_with("r:");
            const auto stops = split(value.substr(across || radial ? 2 : 0), ".");
            const char* tag = radial ? "radialGradient" : "linearGradient";
            // A linear gradient in SVG runs to the right by default; x2 and y2 turn it downward.
            definitions_ +=
                fmt::format("<{} id=\"{}\"{}>", tag, entry->second, across || radial ? "" : R"( x2="0" y2="1")");
            // Spreads the stops evenly, so three lie at 0, 0.5 and 1. The minimum of 1 avoids
            // dividing by zero for a single stop.
            for (std::size_t i = 0; i < stops.size(); ++i)
                definitions_ += fmt::format(R"(<stop offset="{:.3f}" stop-color="{}"/>)",
                                            i / std::max(1.0, stops.size() - 1.0), paint(stops[i], where));
            definitions_ += fmt::format("</{}>", tag);
        }
        return "url(#" + entry->second + ')';
    }

    const ArtWriter& art_;
    const Definitions& own_;
    std::string definitions_;
    std::set<std::string> defined_;
    std::map<std::string, std::string> gradients_;
};

// The references must outlive this object, and store puts its results straight into the caller's
// files.
ArtWriter::ArtWriter(const Project& project, const Library& library, Files& files)
    : project_(project), library_(library), palette_(project), files_(files) {}

std::optional<Art> ArtWriter::vector(const Element& group, const Definitions& ownDefinitions) {
    const std::string body = SvgWriter(*this, ownDefinitions).body(group) + "</svg>";
    // The new entry starts out as none. If the group draws nothing it stays so, and the same group
    // is not measured again.
    const auto [entry, isNew] = vectors_.try_emplace(body);
    if (!isNew)
        return entry->second;

    Rect bounds;
    try {
        bounds = platform::overlay::measureSvg(fmt::format(R"({}width="1" height="1">{})", documentStart, body));
    } catch (const std::runtime_error& error) {
        group.fail(error.what());
    }
    if (bounds.width <= 0 || bounds.height <= 0)
        return std::nullopt;
    // A filter decides the room even when there is text as well.
    const double room = body.find("<filter") != body.npos ? blurRoom : body.find("<text") != body.npos ? 1 : 0;
    const Rect extent = platform::overlay::inflated(bounds, room);
    // With preserveAspectRatio off, the art fills its box exactly even when the box is stretched
    // in one direction.
    const std::string document = fmt::format(R"({}viewBox="{} {} {} {}" preserveAspectRatio="none">{})", documentStart,
                                             extent.x, extent.y, extent.width, extent.height, body);
    return entry->second = Art{store(document, "svg"), bounds, extent};
}

// A palette name is tried first, and only then "#" with six digits.
Colour ArtWriter::colour(const std::string& name, const Element& where) const {
    if (const auto found = palette_.find(name))
        return *found;
    const auto written = name.starts_with('#') ? Colour::fromHex(name.substr(1)) : std::nullopt;
    if (!written)
        where.fail(fmt::format("the palette has no colour \"{}\"", name));
    return *written;
}

// The name comes from the contents, so equal bytes share a path and emplace keeps the first copy.
// It must be made before the bytes are moved away.
std::string ArtWriter::store(std::string bytes, std::string_view extension) {
    std::string path = fmt::format("clips/art/{:016x}.{}", std::hash<std::string>()(bytes), extension);
    files_.emplace(path, std::move(bytes));
    return path;
}

} // namespace assetc::clips
