/*
 * Compiles clip classes from their SVG-like trees into XML, with fixed art split off into files
 * beside it. writeClass opens a timeline, writeContent and writeChildren walk the tree, and
 * writeLive picks the kind of node for whatever is more than fixed art, while the fixed elements
 * between are merged into shapes. A Context carries matrix, opacity, style and visible frames
 * downward; the Scope it points to is shared within one timeline and gathers frames and names.
 * Both the XML and the art end up in files_.
 */
#include "assetc/clips/ClipCompiler.h"

#include "platform/overlay/TextField.h"
#include "platform/runtime/runtime.h"

#include <fmt/format.h>

#include <sstream>

namespace assetc::clips {
namespace {

using platform::overlay::Align;
using platform::overlay::Font;
using platform::overlay::Overflow;

// The fallback for a text's maxLength when data-editable is read.
constexpr int defaultMaxLength = 24;

// Elements that draw nothing where they stand. The empty tag is plain text between elements;
// definitions still reach the art when something refers to their id.
bool isDefinition(const Element& element) {
    static const std::set<std::string> tags{"",     "defs",   "linearGradient", "radialGradient", "clipPath", "pattern",
                                            "mask", "filter", "symbol",         "title",          "desc"};
    return tags.contains(element.tag);
}

bool isImage(const Element& element) {
    return element.hasAny({"data-atlas", "data-image"});
}

// Any of these gives a clip its own timeline; a clip without them shares the frames of the one
// around it.
bool hasOwnFrames(const Element& element) {
    return element.hasAny({"data-name", "data-play", "data-labels", "data-length"});
}

bool needsClip(const Element& element) {
    return hasOwnFrames(element) || element.hasAny({"data-keys", "data-mask", "data-hit", "data-hidden", "data-button",
                                                    "data-slice", "data-bounds"});
}

/// Whether the element is more than fixed vector art.
bool isLive(const Element& element) {
    // One live descendant makes all its ancestors live, so that writeChildren descends into them
    // and does not flatten them into a picture.
    return needsClip(element) || isImage(element) ||
           element.hasAny({"data-clip", "data-frames", "data-box", "data-scrolls"}) ||
           std::ranges::any_of(element.children, isLive);
}

// The prefixes take in names such as "stroke-width" and "font-size". Opacity and transform are
// absent because the Context carries them as alpha and matrix.
bool isInherited(const std::string& attribute) {
    return attribute.starts_with("fill") || attribute.starts_with("stroke") || attribute.starts_with("font") ||
           attribute == "text-anchor" || attribute == "letter-spacing" || attribute == "paint-order" ||
           attribute == "color" || attribute == "data-font" || attribute == "data-shadow";
}

// Called from the outside inward, so the nearer element overrides what it inherits.
void inherit(Attributes& style, const Element& element) {
    for (const auto& [name, value] : element.attributes)
        if (isInherited(name))
            style[name] = value;
}

// The first element with an id wins. The map points into the tree, which must therefore stay in
// place while the map is in use.
void collectDefinitions(const Element& element, Definitions& definitions) {
    if (element.has("id"))
        definitions.emplace(element.get("id"), &element);
    for (const Element& child : element.children)
        collectDefinitions(child, definitions);
}

/// A rectangle that becomes a clip has its origin at its corner, and a circle at its centre.
Point originOf(const Element& element) {
    if (element.tag == "rect")
        return {element.number("x"), element.number("y")};
    return {element.number("cx"), element.number("cy")};
}

// Removes the attribute before adding it, so a later call overrides an earlier one; this is how an
// instance overrides its class. Enums are written as integers, so renumbering one changes the
// compiled files.
template <class Value>
void set(pugi::xml_node node, const char* name, const Value& value) {
    node.remove_attribute(name);
    if constexpr (std::is_same_v<Value, std::string>)
        node.append_attribute(name) = value.c_str();
    else if constexpr (std::is_enum_v<Value>)
        node.append_attribute(name) = static_cast<int>(value);
    else
        node.append_attribute(name) = value;
}

// Replaces an earlier child of this name, as set does with attributes.
void setRect(pugi::xml_node node, const char* name, const Rect& rect) {
    node.remove_child(name);
    const pugi::xml_node child = node.append_child(name);
    set(child, "x", rect.x);
    set(child, "y", rect.y);
    set(child, "width", rect.width);
    set(child, "height", rect.height);
}

// Splits a matrix into position, scale and rotation, and writes just what differs from the usual
// value. The node should be new, since a usual value does not clear an attribute that is already
// there.
void setPlacement(pugi::xml_node node, const Matrix& matrix, double alpha) {
    const auto setIfChanged = [&](const char* name, double value, double usual) {
        if (value != usual)
            set(node, name, value);
    };
    // Without rotation the scales are read directly. A mirrored matrix with a = -1 and d = 1 thus
    // stays scaleX -1, where the general way would give scaleY -1 and half a turn.
    const bool upright = matrix.b == 0 && matrix.c == 0;
    const double scaleX = upright ? matrix.a : std::hypot(matrix.a, matrix.b);
    setIfChanged("x", matrix.tx, 0);
    setIfChanged("y", matrix.ty, 0);
    setIfChanged("scaleX", scaleX, 1);
    // The determinant over scaleX keeps the sign of a mirroring. For a quarter turn at double
    // size, a = 0, b = 2, c = -2 and d = 0 give scaleX 2, scaleY 4 / 2 = 2 and a rotation of about
    // 1.571 radians.
    setIfChanged("scaleY", upright ? matrix.d : (matrix.a * matrix.d - matrix.b * matrix.c) / scaleX, 1);
    setIfChanged("rotation", upright ? 0 : std::atan2(matrix.b, matrix.a), 0);
    setIfChanged("alpha", alpha, 1);
}

// Looks an attribute's text up among its options. A missing attribute gives the usual value, but
// an unknown text is an error, so that a misspelling is not passed over.
template <class Value>
Value choice(const Element& element, const std::string& attribute, const std::map<std::string, Value>& options,
             Value usual) {
    if (!element.has(attribute))
        return usual;
    const auto option = options.find(element.get(attribute));
    if (option == options.end())
        element.fail(fmt::format("{} cannot be \"{}\"", attribute, element.get(attribute)));
    return option->second;
}

/// What a class's root, a group and an instance can all say about their clip.
void setClipOptions(pugi::xml_node clip, const Element& element) {
    // Just the attributes that are present get written. writeInstance relies on this: it calls
    // here after the class's root has done so, and the instance changes only what it names.
    if (element.has("data-button"))
        set(clip, "button", element.get("data-button") != "no");
    // "box" sets solid, "none" sets inert and "shape" clears both, which lets an instance undo the
    // setting of its class.
    if (element.has("data-hit")) {
        set(clip, "solid", choice(element, "data-hit", {{"box", true}, {"none", false}, {"shape", false}}, false));
        set(clip, "inert", element.get("data-hit") == "none");
    }
    // An empty value plays like "loop". "once" sets both plays and once, and "no" clears both.
    if (element.has("data-play")) {
        set(clip, "plays",
            choice(element, "data-play", {{"", true}, {"loop", true}, {"once", true}, {"no", false}}, true));
        set(clip, "once", element.get("data-play") == "once");
    }
    if (element.has("data-start"))
        set(clip, "start", static_cast<int>(element.number("data-start")));
    if (element.has("data-bounds"))
        setRect(clip, "bounds", element.rect("data-bounds"));
    if (element.has("data-mask"))
        setRect(clip, "mask", element.rect("data-mask"));
    // Values are appended, not replaced, so those of an instance follow those of its class. A text
    // such as "3" is stored under "number" and one such as "red" under "text".
    for (const auto& [name, text] : parseAssignments(element.get("data-values"))) {
        const pugi::xml_node value = clip.append_child("value");
        set(value, "name", name);
        set(value, parseNumber(text) ? "number" : "text", text);
    }
}

pugi::xml_node addShape(pugi::xml_node parent, const Art& art, const Stretches& stretches) {
    const pugi::xml_node shape = parent.append_child("shape");
    set(shape, "file", art.file);
    setRect(shape, "bounds", art.bounds);
    // A shape without an extent fills exactly its bounds.
    if (art.extent != art.bounds)
        setRect(shape, "extent", art.extent);
    writeStretches(stretches, shape);
    return shape;
}

/// In a field's text, "\n" breaks the line.
std::string withLineBreaks(std::string text) {
    // Each backslash and "n" become a single line break, and the search goes on from there.
    for (auto at = text.find("\\n"); at != text.npos; at = text.find("\\n", at))
        text.replace(at, 2, "\n");
    return text;
}

} // namespace

ClipCompiler::ClipCompiler(const Project& project, const Library& library, Texts texts)
    : library_(library), texts_(texts), art_(project, library, files_) {}

// The expanded tree is a temporary that lives until writeClass returns, which covers the use of
// the definitions that point into it.
void ClipCompiler::compile(const std::string& className) {
    pugi::xml_document document;
    writeClass(className, library_.expand(className), document.append_child("clip"));
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    files_["clips/" + className + ".xml"] = text.str();
}

// Writes a class into a clip node, for compile and for each instance. An instance within the class
// leads back here, so depth_ is shared by all levels. The Context starts afresh: the node carries
// the placement, and styles around an instance do not reach into its class.
void ClipCompiler::writeClass(const std::string& className, const Element& root, pugi::xml_node clip) {
    const NestingGuard guard(depth_, root);
    Definitions definitions;
    collectDefinitions(root, definitions);
    Context inside{.target = clip, .definitions = &definitions, .slice = root.number("data-slice")};
    inherit(inside.style, root);
    set(clip, "class", className);
    setClipOptions(clip, root);
    writeTimeline(root, inside);
}

// Gives the element a Scope of its own, with fresh frames and names. The frames are written last
// because the content can still extend them. The Context is a copy, so the caller keeps its own
// scope.
void ClipCompiler::writeTimeline(const Element& element, Context inside) {
    Scope scope{Frames(element)};
    inside.scope = &scope;
    writeContent(element, inside);
    scope.frames.write(inside.target);
}

// Writes what an element draws, without its placement. Images and plain groups are taken apart,
// and anything else must be fixed art as a whole.
void ClipCompiler::writeContent(const Element& element, const Context& context) {
    const bool isGroup = element.tag == "g" || element.tag == "svg";
    if (isImage(element)) {
        writeImage(element, context);
    } else if (isGroup && !element.hasAny({"clip-path", "mask", "filter"})) {
        writeChildren(element, context);
    } else if (std::ranges::any_of(element.children, isLive)) {
        // A clip path, mask or filter takes effect inside one SVG file, which cannot hold live
        // children.
        element.fail("only fixed art can lie inside this element; data-mask on a group cuts off anything");
    } else {
        // Transform and opacity have already gone into the context or onto the clip's node, so
        // leaving them here would apply them twice.
        Element art = element;
        art.take("transform");
        art.take("opacity");
        writeVectors({std::move(art)}, context);
    }
}

// Gathers neighbouring fixed elements into one shape and ends the run at each live child, which
// keeps the stacking order. A rect, a circle, a clip and a path become a shape, a clip and a
// shape.
void ClipCompiler::writeChildren(const Element& parent, const Context& context) {
    std::vector<Element> run;
    for (const Element& child : parent.children) {
        if (isDefinition(child))
            continue;
        if (isLive(child)) {
            // The exchange leaves an empty run, ready for the elements after the live one.
            writeVectors(std::exchange(run, {}), context);
            writeLive(child, context);
        } else {
            run.push_back(child);
        }
    }
    writeVectors(std::move(run), context);
}

// Adds the element's own style, transform, opacity and visible frames to a copy of the context,
// then picks its kind. The order of the tests matters: an instance or text with a data-name would
// also pass needsClip, so that test comes after theirs.
void ClipCompiler::writeLive(const Element& element, const Context& outer) {
    Context context = outer;
    inherit(context.style, element);
    context.matrix = outer.matrix * element.transform();
    context.alpha *= element.number("opacity", 1);
    context.stretches = context.scope->frames.stretchesOf(element, outer.stretches);

    if (element.has("data-clip"))
        writeInstance(element, context);
    else if (element.has("data-box"))
        writeText(element, context);
    else if (element.hasAny({"data-scrolls", "data-grid"}))
        writeControl(element, context);
    else if (needsClip(element))
        writeClip(element, context);
    else
        writeContent(element, context);
}

// Appends a node with its name, placement and keys. The origin is in the element's own coordinates
// and is moved through the matrix, so a rect at (10, 20) puts its node where that corner lands.
pugi::xml_node ClipCompiler::addNode(const char* kind, const Element& element, const Context& context, Point origin) {
    const pugi::xml_node node = pugi::xml_node(context.target).append_child(kind);
    if (const std::string name = element.get("data-name"); !name.empty()) {
        // Clips without their own frames share the scope, so a name must be unique across them as
        // well.
        if (!context.scope->names.insert(name).second)
            element.fail(fmt::format("this clip already has a child named \"{}\"", name));
        set(node, "name", name);
    }
    if (element.has("data-hidden"))
        set(node, "hidden", true);
    setPlacement(node, context.matrix * Matrix{.tx = origin.x, .ty = origin.y}, context.alpha);
    writeStretches(context.stretches, node);
    context.scope->frames.writeKeys(element, node);
    return node;
}

void ClipCompiler::writeInstance(const Element& element, const Context& context) {
    // The content comes from the class, so children written here would be lost without a word.
    if (!element.children.empty())
        element.fail("an instance has no children of its own; data-include can add some");
    const std::string className = element.get("data-clip");
    const pugi::xml_node clip = addNode("clip", element, context);
    // The class is written out in full inside the node. The options of the instance must follow,
    // because the later value wins.
    writeClass(className, library_.expand(className, element), clip);
    setClipOptions(clip, element);
}

// Places a node at the element's origin and shifts the content back by as much. For a rect at x =
// 30 the node lies at 30 and the content moves by -30, so the rect stays where it was. Opacity and
// visible frames are already on the node and are not passed on.
void ClipCompiler::writeClip(const Element& element, const Context& context) {
    const Point origin = originOf(element);
    const Context inside{.target = addNode("clip", element, context, origin),
                         .scope = context.scope,
                         .definitions = context.definitions,
                         .style = context.style,
                         .matrix = {.tx = -origin.x, .ty = -origin.y},
                         .slice = element.number("data-slice")};
    setClipOptions(inside.target, element);
    // Without its own frames the clip is marked as a group and keeps the outer scope, so frames
    // reached inside count for the timeline around it.
    if (hasOwnFrames(element)) {
        writeTimeline(element, inside);
    } else {
        set(inside.target, "group", true);
        writeContent(element, inside);
    }
}

void ClipCompiler::writeText(const Element& element, const Context& context) {
    const Rect box = element.rect("data-box");
    const pugi::xml_node text = addNode("text", element, context, {box.x, box.y});
    // Works on a copy with the inherited styles filled in; insert leaves the attributes that the
    // element already has.
    Element field = element;
    field.attributes.insert(context.style.begin(), context.style.end());
    // Wrapping also changes the defaults: size 10, body font and top alignment, against 14,
    // display font and middle for a single line.
    const bool wraps = field.has("data-wrap");
    // A stroke lies half outside the letter's edge, so a stroke-width of 3 becomes an outline of
    // 1.5.
    const bool outlined = field.get("stroke", "none") != "none";

    set(text, "width", box.width);
    set(text, "height", box.height);
    set(text, "wrap", wraps);
    set(text, "size", field.number("font-size", wraps ? 10 : 14));
    set(text, "colour", rgb(field.get("fill", "paper"), field));
    set(text, "outline", outlined ? field.number("stroke-width", 3) / 2 : 0);
    set(text, "outlineColour", rgb(outlined ? field.get("stroke") : "ink", field));
    set(text, "shadow", field.has("data-shadow") ? field.number("data-shadow", 1) : 0);
    set(text, "middle", choice(field, "data-valign", {{"top", false}, {"middle", true}}, !wraps));
    set(text, "font",
        choice(field, "data-font", {{"body", Font::body}, {"bold", Font::bodyBold}, {"display", Font::display}},
               wraps ? Font::body : Font::display));
    set(text, "align",
        choice(field, "text-anchor", {{"start", Align::left}, {"middle", Align::centre}, {"end", Align::right}},
               Align::left));
    set(text, "overflow",
        choice(field, "data-overflow",
               {{"shrink", Overflow::shrink}, {"grow", Overflow::grow}, {"scroll", Overflow::scroll}},
               Overflow::shrink));
    if (field.has("data-editable"))
        set(text, "maxLength", static_cast<int>(field.number("data-editable", defaultMaxLength)));

    const std::string authored = field.wholeText();
    // The sample falls back to the authored text, and from there to the field's name, so that an
    // empty field can still be seen. Otherwise just the authored text is written.
    const std::string sample = field.get("data-sample", authored.empty() ? field.get("data-name") : authored);
    set(text, "text", withLineBreaks(texts_ == Texts::samples ? sample : authored));
}

void ClipCompiler::writeControl(const Element& element, const Context& context) {
    const bool isGrid = element.has("data-grid");
    const std::string field = element.get("data-scrolls");
    // Searches the nodes written so far in this target, which is why the field has to come first.
    if (!isGrid && !context.target.find_child_by_attribute("text", "name", field.c_str()))
        element.fail(fmt::format("a scroll bar must follow a text field \"{}\" in the same clip", field));
    const pugi::xml_node control = addNode(isGrid ? "grid" : "scrollbar", element, context, originOf(element));
    // The node already lies at the corner, so the bounds begin at zero.
    setRect(control, "bounds", {0, 0, element.number("width"), element.number("height")});
    if (!isGrid) {
        set(control, "field", field);
        set(control, "colour", rgb(element.get("fill", "virus"), element));
    }
}

// Without data-fps the pictures are spread over the surrounding timeline, the third showing on
// frame 3 alone, while a single picture keeps the visible frames of its context. With data-fps
// they become a clip that loops on its own.
void ClipCompiler::writeImage(const Element& element, const Context& context) {
    const std::vector<Art> pictures = art_.pixels(element);
    const auto count = static_cast<int>(pictures.size());
    if (!element.has("data-fps")) {
        context.scope->frames.reach(count);
        for (int frame = 1; const Art& picture : pictures) {
            const Stretches shown = count == 1 ? context.stretches : Stretches{{frame, frame}};
            setPlacement(addShape(context.target, picture, shown), context.matrix, context.alpha);
            ++frame;
        }
        return;
    }
    // How many game frames each picture stays. At 30 frames per second, a data-fps of 12 gives
    // 2.5, which is cut to 2; the minimum of 1 keeps fast loops from getting no frames at all.
    const int hold =
        std::max(1, static_cast<int>(platform::runtime::framesPerSecond / std::max(1.0, element.number("data-fps"))));
    // The empty element keeps name and keys off this node. If the image has any, writeClip has
    // already put them on the node around it.
    const pugi::xml_node loop = addNode("clip", {}, context);
    set(loop, "plays", true);
    set(loop, "length", count * hold);
    // Frames count from 1 and both ends are included: with a hold of 5 the first picture shows on
    // 1 to 5 and the second on 6 to 10.
    for (int index = 0; index < count; ++index)
        addShape(loop, pictures[index], {{index * hold + 1, (index + 1) * hold}});
}

// Draws a run as one file, with the styles and matrix of the context baked into the art. The group
// takes file and line from the first element, so that errors point to the source.
void ClipCompiler::writeVectors(std::vector<Element> run, const Context& context) {
    if (run.empty())
        return;
    Element group{.tag = "g", .attributes = context.style, .file = run.front().file, .line = run.front().line};
    const auto& [a, b, c, d, tx, ty] = context.matrix;
    // Adding 0.0 turns a negative zero, which writeClip gets by negating an origin of 0, into a
    // plain one. Equal art then has equal text and shares a file.
    group.attributes["transform"] = fmt::format("matrix({} {} {} {} {} {})", a, b, c, d, tx + 0.0, ty + 0.0);
    group.children = std::move(run);
    const auto art = art_.vector(group, *context.definitions);
    if (!art)
        return;
    const pugi::xml_node shape = addShape(context.target, *art, context.stretches);
    // The matrix is already in the art, so only the opacity is left for the node.
    setPlacement(shape, {}, context.alpha);
    if (context.slice > 0)
        set(shape, "slice", context.slice);
}

// Packs the colour as 0xRRGGBB and drops its opacity: 255, 128 and 0 give 0xFF8000.
unsigned ClipCompiler::rgb(const std::string& colour, const Element& where) const {
    const Colour found = art_.colour(colour, where);
    return found.r << 16 | found.g << 8 | found.b;
}

} // namespace assetc::clips
