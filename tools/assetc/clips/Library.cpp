/*
 * Loads all clip sources and writes a class out in full, with its parameters, repeats, conditions,
 * includes and loops resolved. The constructor sorts the files into classes and shared
 * definitions. expand() gathers a class's variables and hands its root to fillIn(), which
 * substitutes them and sends each child through expandInto(); an include there leads back to
 * expand(), so the functions recurse through each other. The depth count stops a class that holds
 * itself. Sources stay unchanged, and each expansion is a new tree.
 */
#include "assetc/clips/Library.h"

#include "assetc/clips/formulas.h"

#include <fmt/format.h>

namespace assetc::clips {
namespace {

constexpr int deepestNesting = 20;

/// The data attributes of the format; any other is an argument of a class, or a mistake.
bool isKeyword(const std::string& attribute) {
    static const std::set<std::string> keywords{
        "atlas",  "bounds", "box",    "button", "clip",   "crop",  "editable", "font",   "fps",    "gallery",
        "frames", "grid",   "hidden", "hit",    "if",     "image", "include",  "keys",   "labels", "length",
        "loop",   "mask",   "name",   "params", "pick",   "play",  "repeat",   "sample", "scale",  "scrolls",
        "shadow", "slice",  "start",  "valign", "values", "wrap",  "overflow"};
    // The name must begin with "data-", which both callers test first.
    return keywords.contains(attribute.substr(std::string_view("data-").size()));
}

/// The name of the parameter that an instance's attribute sets; empty if it sets none.
std::string parameterOf(const std::string& attribute) {
    if (attribute == "width" || attribute == "height")
        return attribute;
    // Only the first hyphen is cut at, so "data-line-width" sets the parameter "line-width".
    return attribute.starts_with("data-") && !isKeyword(attribute) ? attribute.substr(attribute.find('-') + 1) : "";
}

void checkKeywords(const Element& element) {
    // On an instance, unknown data attributes are arguments, which expand() checks against the
    // parameters of the class.
    if (element.hasAny({"data-clip", "data-include"}))
        return;
    for (const auto& [name, value] : element.attributes)
        if (name.starts_with("data-") && !isKeyword(name))
            element.fail(fmt::format("{} means nothing here", name));
}

bool holds(const std::string& condition) {
    // "!=" has to be looked for first, since it contains "=". The variables are already filled in,
    // so both sides are compared as plain text, blanks included: "2=2" holds and "2 = 2" does not.
    if (const auto sign = condition.find("!="); sign != condition.npos)
        return condition.substr(0, sign) != condition.substr(sign + 2);
    if (const auto sign = condition.find('='); sign != condition.npos)
        return condition.substr(0, sign) == condition.substr(sign + 1);
    return !condition.empty() && condition != "0";
}

/// The variables of each copy: `i` counts from 0, and `a`, `b`, ... are the fields of a list's entry.
std::vector<Attributes> repetitions(const Element& source, const Attributes& variables) {
    if (!source.has("data-repeat"))
        return {variables};
    const std::string list = substitute(source.get("data-repeat"), variables, source);
    auto entries = split(list, list.find(';') == list.npos ? " " : ";");
    // A lone number is a count, not a list of one entry: "3" makes three empty entries, so i runs
    // through 0, 1 and 2. Zero or less makes no copies.
    if (const auto count = parseNumber(list))
        entries.assign(static_cast<std::size_t>(std::max(0.0, *count)), "");
    std::vector<Attributes> copies;
    for (const std::string& entry : entries) {
        Attributes copy = variables;
        // Within a repeat inside another, the outer count stays readable as j while i counts the
        // inner one.
        if (variables.contains("i"))
            copy["j"] = variables.at("i");
        copy["i"] = std::to_string(copies.size());
        char name = 'a';
        // "red,4; blue,5" gives the first copy a = red and b = 4. split() drops empty fields, so
        // the letters count only those with text.
        for (const std::string& field : split(entry, ","))
            copy[std::string(1, name++)] = field;
        copies.push_back(std::move(copy));
    }
    return copies;
}

void placeByTransform(Element& element) {
    std::string transform = element.take("transform");
    const bool isContainer = element.tag == "g" || element.tag == "use" || element.tag == "image";
    // For these tags x and y move the whole content, so they become a leading translate. On shapes
    // such as a rect they are part of the geometry and stay.
    if (isContainer && element.hasAny({"x", "y"})) {
        transform = fmt::format("translate({} {}) {}", element.number("x"), element.number("y"), transform);
        element.take("x");
        element.take("y");
    }
    // The scale goes last and so acts first, leaving the place unscaled: x = 10, y = 5 and a
    // data-scale of 2 take the point (1, 1) to (12, 7).
    if (element.has("data-scale"))
        transform += fmt::format(" scale({})", element.take("data-scale"));
    if (!transform.empty())
        element.attributes["transform"] = transform;
    // The result is not needed; the call makes a malformed transform fail here, at the element
    // that has it.
    element.transform();
}

/// An editor gives every element an id of its tag and a number, such as "path12", which other files have too.
bool hasChosenId(const Element& element) {
    const std::string id = element.get("id");
    return !id.empty() && !(id.starts_with(element.tag) && parseNumber(id.substr(element.tag.size())));
}

/// Editors write a size in a style as "12px".
std::string withoutUnit(const std::string& value) {
    // Without "px" the search gives npos and the whole value is tried. "12px" becomes "12", while
    // "red" comes back as it was.
    const std::string number = value.substr(0, value.rfind("px"));
    return parseNumber(number) ? number : value;
}

/// A loop is a self-playing clip around an element with keys.
Element looping(Element element) {
    Element loop{.tag = "g", .attributes = {{"data-play", ""}}, .file = element.file, .line = element.line};
    // These belong to the loop as its parent sees it, so they move to the outer group. Left
    // inside, data-frames would count the loop's own frames.
    for (const char* outer : {"data-frames", "data-name", "data-hidden", "data-start", "data-hit"})
        if (element.has(outer))
            loop.attributes[outer] = element.take(outer);
    element.attributes["data-keys"] = element.take("data-loop");
    loop.children.push_back(std::move(element));
    return loop;
}

} // namespace

NestingGuard::NestingGuard(int& depth, const Element& where) : depth_(depth) {
    // Failing before the count goes up keeps it balanced, because the destructor does not run for
    // a guard whose constructor threw.
    if (depth_ >= deepestNesting)
        where.fail("this class holds itself");
    ++depth_;
}

// Elements point to the paths in files_, so that vector is filled before the first file is read
// and must not change afterwards.
Library::Library(const Project& project) : output_(project.output), files_(project.sourceFiles("clips", ".svg")) {
    for (const fs::path& file : files_) {
        Element root = readSvg(file);
        // A file named defs is no class; its elements are filled in without variables and shared.
        // For the others try_emplace leaves the root alone if the name is taken, and the error
        // names the file that came first.
        if (file.stem() == "defs")
            addDefinitions(fillIn(root, {}));
        else if (const auto [entry, added] = classes_.try_emplace(file.stem(), std::move(root)); !added)
            throw SourceError(file, 1, "there is already a class of this name: " + entry->second.file->string());
    }
}

void Library::addDefinitions(const Element& parent) {
    for (const Element& child : parent.children) {
        if (hasChosenId(child) && !definitions_.emplace(child.get("id"), child).second)
            child.fail(fmt::format("\"{}\" is already a shared definition", child.get("id")));
        // Children are searched even if their parent was registered, so a definition may lie
        // within another.
        addDefinitions(child);
    }
}

std::vector<std::string> Library::classNames(const std::string& prefix) const {
    std::vector<std::string> names;
    // The map keeps the names in alphabetical order, and a class that matches both ways is listed
    // once.
    for (const auto& [name, root] : classes_)
        if (name.starts_with(prefix) || root.file->parent_path().filename() == prefix)
            names.push_back(name);
    return names;
}

Element Library::expand(const std::string& className) const {
    return expand(className, {.file = classes_.at(className).file, .line = 1});
}

Element Library::expand(const std::string& className, const Element& instance) const {
    // The guard lives until the root is filled in, so includes met on the way count as deeper
    // levels.
    const NestingGuard guard(depth_, instance);
    const auto entry = classes_.find(className);
    if (entry == classes_.end())
        instance.fail(fmt::format("there is no class \"{}\"", className));
    // Defaults come first and arguments replace them. Only declared parameters may be set, and
    // that goes for width and height too.
    Attributes variables = parseAssignments(entry->second.get("data-params"));
    for (const auto& [attribute, value] : instance.attributes) {
        const std::string parameter = parameterOf(attribute);
        if (parameter.empty())
            continue;
        if (!variables.contains(parameter))
            instance.fail(fmt::format("{} has no parameter \"{}\"", className, parameter));
        variables[parameter] = value;
    }
    Element root = fillIn(entry->second, variables);
    for (const char* ofDocument : {"data-params", "width", "height", "version", "id"})
        root.take(ofDocument);
    if (root.has("viewBox"))
        root.attributes["data-bounds"] = root.take("viewBox");
    return root;
}

Element Library::fillIn(const Element& source, const Attributes& variables) const {
    checkKeywords(source);
    Element element{source.tag, {}, substitute(source.text, variables, source), {}, source.file, source.line};
    // These two have done their work in expandInto() by the time an element is filled in.
    for (const auto& [name, value] : source.attributes)
        if (name != "data-repeat" && name != "data-if")
            element.attributes[name] = substitute(value, variables, source);
    // Style declarations become plain attributes and win over an attribute of the same name, as in
    // CSS. Names that begin with a hyphen are dropped, and so is a declaration with a second
    // colon.
    for (const std::string& declaration : split(element.take("style"), ";"))
        if (const auto parts = split(declaration, ":"); parts.size() == 2 && !parts[0].starts_with('-'))
            element.attributes[parts[0]] = withoutUnit(parts[1]);
    for (const Element& child : source.children)
        expandInto(element, child, variables);
    if (element.has("data-gallery"))
        addGallery(element);
    return element;
}

void Library::addGallery(Element& clip) const {
    const std::string folder = clip.take("data-gallery");
    // The pictures come from the output folder, not from the sources. Each adds a label and an
    // image shown only at that label, so in a clip without other labels the second picture shows
    // in frame 2.
    for (const fs::path& file : Project{output_, {}}.sourceFiles(folder, ".png")) {
        const std::string label = file.stem();
        clip.attributes["data-labels"] += " " + label;
        const Attributes picture{{"data-image", fmt::format("../{}/{}", folder, label)}, {"data-frames", label}};
        clip.children.push_back({.tag = "image", .attributes = picture, .file = clip.file, .line = clip.line});
    }
}

void Library::expandInto(Element& parent, const Element& source, const Attributes& variables) const {
    for (const Attributes& copy : repetitions(source, variables)) {
        // The condition is tested for each copy and can depend on i. A copy left out still uses up
        // its number.
        if (!holds(substitute(source.get("data-if", "1"), copy, source)))
            continue;
        Element element = fillIn(source, copy);
        // The place is settled before the include, so that the instance's x and y reach the
        // included group as a transform. The loop comes last and wraps that whole group.
        placeByTransform(element);
        if (element.has("data-include"))
            element = included(std::move(element));
        parent.children.push_back(element.has("data-loop") ? looping(std::move(element)) : std::move(element));
    }
}

Element Library::included(Element instance) const {
    Element group = expand(instance.take("data-include"), instance);
    // Without a name the class becomes a plain group, so the data attributes of its root go,
    // except the font for its texts.
    if (!instance.has("data-name"))
        std::erase_if(group.attributes, [](const auto& attribute) {
            return attribute.first.starts_with("data-") && attribute.first != "data-font";
        });
    // What is not an argument passes from the instance to the group and replaces the class's own
    // value.
    for (const auto& [name, value] : instance.attributes)
        if (parameterOf(name).empty())
            group.attributes[name] = value;
    // The instance's own children follow those of the class. The group takes the instance's file
    // and line, so that an error in it points to where the class is used.
    group.children.insert(group.children.end(), instance.children.begin(), instance.children.end());
    return {"g", std::move(group.attributes), "", std::move(group.children), instance.file, instance.line};
}

} // namespace assetc::clips
