/*
 * Reads the SVG source of a clip into a tree of Element values and parses the values in their
 * attributes. readSvg() loads the file and convert() copies its nodes recursively, leaving out
 * what editors add, so the tree no longer needs the parsed document. Elements keep a pointer to
 * the file's path and their line, so that fail() can name the place however late a bad value is
 * met. Numbers, rectangles and transforms stay text until a caller asks for them, and bad text
 * throws then.
 */
#include "assetc/clips/Element.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace assetc::clips {
namespace {

constexpr std::string_view blanks = " \t\r\n";

// Text of nothing but blanks becomes an empty string, which split() relies on to drop such pieces.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

/// What an editor keeps for itself, and the style sheet that is only for its eyes.
bool isForEditors(std::string_view name) {
    // A colon marks a name from some editor's own namespace. Runs of text have an empty name and
    // so pass.
    return name == "style" || name == "metadata" || name.find(':') != name.npos;
}

/// A renderer would skip a misspelt element without a word.
bool isSvgElement(const std::string& tag) {
    static const std::set<std::string> tags{
        "circle",         "clipPath",      "defs",   "desc", "ellipse", "filter",  "g",       "image",
        "line",           "marker",        "mask",   "path", "rect",    "pattern", "polygon", "stop",
        "polyline",       "svg",           "symbol", "text", "title",   "use",     "tspan",   "textPath",
        "linearGradient", "radialGradient"};
    // The filter primitives, such as feGaussianBlur, are known by their first two letters instead
    // of being listed.
    return tags.contains(tag) || tag.starts_with("fe");
}

Element convert(pugi::xml_node node, const fs::path& file, std::string_view source) {
    Element element{.tag = node.name(), .text = node.value(), .file = &file};
    element.line = lineAt(source, node.offset_debug());
    // A run of text has no tag and is not held against the list.
    if (!element.tag.empty() && !isSvgElement(element.tag))
        element.fail(fmt::format("a clip has no element <{}>", element.tag));
    for (const pugi::xml_attribute attribute : node.attributes())
        if (!element.attributes.emplace(attribute.name(), attribute.value()).second)
            element.fail(fmt::format("{} is given twice", attribute.name()));
    for (const pugi::xml_node child : node.children())
        if (!isForEditors(child.name()))
            element.children.push_back(convert(child, file, source));
    // This has to come before the next step, which drops each attribute with a colon and would
    // lose the link. If an element has both forms, the xlink one wins.
    if (element.has("xlink:href"))
        element.attributes["href"] = element.take("xlink:href");
    std::erase_if(element.attributes,
                  [](const auto& attribute) { return attribute.first.find(':') != std::string::npos; });
    return element;
}

// Gives nothing for an unknown name or a count of numbers that does not fit, and transform() turns
// that into a failure that quotes the step. Angles come in degrees.
std::optional<Matrix> transformStep(const std::string& name, const std::vector<double>& n) {
    if (n.empty())
        return std::nullopt;
    const double radians = n[0] * std::numbers::pi / 180;
    if (name == "translate")
        return Matrix{.tx = n[0], .ty = n.size() > 1 ? n[1] : 0};
    // With one number, n.back() is n[0] again: scale(2) gives a = 2 and d = 2, scale(2 3) gives a
    // = 2 and d = 3.
    if (name == "scale")
        return Matrix{.a = n[0], .d = n.back()};
    if (name == "skewX")
        return Matrix{.c = std::tan(radians)};
    if (name == "skewY")
        return Matrix{.b = std::tan(radians)};
    if (name == "matrix" && n.size() == 6)
        return Matrix{n[0], n[1], n[2], n[3], n[4], n[5]};
    if (name != "rotate")
        return std::nullopt;
    // The rightmost matrix acts first: the pivot moves to the origin, the turn happens there, and
    // the pivot moves back. With rotate(90 10 0) the point (11, 0) goes to (1, 0), then (0, 1),
    // then (10, 1). Without a pivot both moves are the identity.
    const Matrix toPivot = n.size() == 3 ? Matrix{.tx = n[1], .ty = n[2]} : Matrix{};
    return toPivot * Matrix{std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians)} *
           toPivot.inverted();
}

} // namespace

bool Element::hasAny(std::initializer_list<const char*> names) const {
    return std::ranges::any_of(names, [this](const char* name) { return has(name); });
}

std::string Element::get(const std::string& name, const std::string& fallback) const {
    const auto entry = attributes.find(name);
    return entry == attributes.end() ? fallback : entry->second;
}

std::string Element::take(const std::string& name, const std::string& fallback) {
    const auto entry = attributes.extract(name);
    return entry ? entry.mapped() : fallback;
}

double Element::toNumber(const std::string& word) const {
    const auto value = parseNumber(word);
    if (!value)
        fail(fmt::format("\"{}\" is not a number", word));
    return *value;
}

// An absent attribute and an empty one both give the fallback; other text has to be a number.
double Element::number(const std::string& name, double fallback) const {
    return get(name).empty() ? fallback : toNumber(get(name));
}

Rect Element::rect(const std::string& name) const {
    const auto words = split(get(name), " ,");
    if (words.size() != 4)
        fail(name + " takes x, y, width and height");
    return {toNumber(words[0]), toNumber(words[1]), toNumber(words[2]), toNumber(words[3])};
}

Matrix Element::transform() const {
    Matrix matrix;
    // Cutting at ")" leaves steps such as "translate(3 4", whose first word is the name and the
    // rest its numbers. Each step is multiplied on from the right, so the last one written acts
    // first on a point, as in SVG. No attribute gives the identity.
    for (const std::string& step : split(get("transform"), ")")) {
        const auto words = split(step, "( ,");
        std::vector<double> numbers;
        for (std::size_t i = 1; i < words.size(); ++i)
            numbers.push_back(toNumber(words[i]));
        const auto next = words.empty() ? std::nullopt : transformStep(words[0], numbers);
        if (!next)
            fail(fmt::format("\"{})\" is not a transform", step));
        matrix = matrix * *next;
    }
    return matrix;
}

void Element::fail(std::string_view reason) const {
    throw SourceError(*file, line, reason);
}

std::string Element::wholeText() const {
    // Runs of text are children too, so going through them in order keeps the text as it was
    // written.
    std::string whole = text;
    for (const Element& child : children)
        whole += child.wholeText();
    return whole;
}

Element readSvg(const fs::path& file) {
    const std::string source = readFile(file);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(source.data(), source.size()); !result)
        throw SourceError(file, lineAt(source, result.offset), result.description());
    Element root = convert(document.document_element(), file, source);
    // The namespace is taken, not just read, so that it does not travel on as an attribute of the
    // clip.
    if (root.tag != "svg" || root.take("xmlns").empty())
        root.fail("a clip begins with <svg xmlns=\"http://www.w3.org/2000/svg\">");
    return root;
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // The last piece has no separator after it and ends with the text; start then lands beyond
        // the size and ends the loop.
        const auto end = std::min(text.find_first_of(separators, start), text.size());
        if (std::string piece = trimmed(text.substr(start, end - start)); !piece.empty())
            pieces.push_back(std::move(piece));
        start = end + 1;
    }
    return pieces;
}

Attributes parseAssignments(std::string_view text) {
    Attributes assignments;
    for (const std::string& piece : split(text, ";")) {
        // Only the first "=" parts name from value, so "a=b=c" gives a the value "b=c". A name
        // without "=" gets an empty value, and a repeated name keeps its last one.
        const auto equals = piece.find('=');
        assignments[trimmed(piece.substr(0, equals))] = equals == piece.npos ? "" : trimmed(piece.substr(equals + 1));
    }
    return assignments;
}

} // namespace assetc::clips
