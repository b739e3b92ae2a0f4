/*
 * Turns a small subset of HTML into plain text and a list of spans that carry the emphasis of each
 * stretch. The reader eats the input from the front: a tag opens or closes an emphasis or adds a
 * line break, an entity becomes one character, and the rest is copied up to the next `<` or `&`.
 * Each append records the emphasis on top of the stack, so the spans follow one another without
 * gaps. Markup that cannot be read stays in the text as it was written.
 */
#include "platform/overlay/internal/RichText.h"

#include <glib.h>

#include <algorithm>
#include <map>

namespace platform::overlay {
namespace {

constexpr auto absent = std::string_view::npos;
constexpr double largestFontSize = 127;

/// The text from the start of an attribute's value; empty if the tag has none.
std::string valueOf(std::string_view tag, std::string_view attribute) {
    const auto name = tag.find(attribute);
    // From `color="#ff0000"` this gives `ff0000"`; the number parsers of the callers stop at the
    // closing quote.
    const auto value = name == absent ? absent : tag.find_first_not_of(" ='\"#", name + attribute.size());
    return value == absent ? "" : std::string(tag.substr(value));
}

std::optional<gunichar> entityCharacter(const std::string& name) {
    static const std::map<std::string, gunichar> named{{"lt", '<'},   {"gt", '>'},    {"amp", '&'},
                                                       {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
    if (const auto entry = named.find(name); entry != named.end())
        return entry->second;
    if (!name.starts_with('#'))
        return std::nullopt;
    const bool hex = name.starts_with("#x");
    // `#x41` is read in base 16 from its third character and `#65` in base 10 from its second;
    // both give 65.
    const auto code = static_cast<gunichar>(std::strtoul(name.c_str() + (hex ? 2 : 1), nullptr, hex ? 16 : 10));
    return code != 0 && g_unichar_validate(code) ? std::optional(code) : std::nullopt;
}

class HtmlReader {
public:
    RichText read(std::string_view html) {
        while (!html.empty()) {
            std::size_t used = html[0] == '<' ? readTag(html) : html[0] == '&' ? readEntity(html) : 0;
            if (used == 0) {
                // The search starts at 1 because the first character may be a `<` or `&` that was
                // refused. From 0 it would find that one again and the loop would never advance.
                used = std::min(html.find_first_of("<&", 1), html.size());
                append(html.substr(0, used));
            }
            html.remove_prefix(used);
        }
        return std::move(result_);
    }

private:
    void append(std::string_view text) {
        result_.spans.push_back({result_.text.size(), result_.text.size() + text.size(), open_.back()});
        result_.text += text;
    }

    std::size_t readEntity(std::string_view html) {
        const auto end = html.find(';');
        const auto character = end == absent ? std::nullopt : entityCharacter(std::string(html.substr(1, end - 1)));
        if (!character)
            return 0;
        char bytes[6];
        append({bytes, static_cast<std::size_t>(g_unichar_to_utf8(*character, bytes))});
        return end + 1;
    }

    std::size_t readTag(std::string_view html) {
        const auto end = html.find('>');
        if (end == absent || !(g_ascii_isalpha(html[1]) || html[1] == '/'))
            return 0;
        std::string tag(html.substr(1, end - 1));
        std::ranges::transform(tag, tag.begin(), g_ascii_tolower);
        // Starting at 1 keeps the slash of a closing tag in its name, while `br/` still becomes
        // `br`.
        const std::string name = tag.substr(0, tag.find_first_of(" /", 1));
        if (name == "br" || (name == "/p" && end + 1 < html.size()))
            append("\n");
        else if (name == "b" || name == "i" || name == "font")
            open(name, tag);
        else if ((name == "/b" || name == "/i" || name == "/font") && open_.size() > 1)
            open_.pop_back();
        return end + 1;
    }

    void open(const std::string& name, std::string_view tag) {
        // A nested tag starts from the emphasis around it, so `<b><i>` is both bold and italic.
        Emphasis emphasis = open_.back();
        emphasis.bold |= name == "b";
        emphasis.italic |= name == "i";
        if (const std::string colour = valueOf(tag, "color"); !colour.empty())
            emphasis.colour = static_cast<Rgb>(std::strtoul(colour.c_str(), nullptr, 16));
        if (const double size = g_ascii_strtod(valueOf(tag, "size").c_str(), nullptr); size >= 1)
            emphasis.size = std::min(size, largestFontSize);
        open_.push_back(emphasis);
    }

    RichText result_;
    // The plain entry at the bottom is never popped, so `back()` is valid even after stray closing
    // tags.
    std::vector<Emphasis> open_{Emphasis{}};
};

} // namespace

RichText parseHtml(std::string_view html) {
    return HtmlReader().read(html);
}

} // namespace platform::overlay
