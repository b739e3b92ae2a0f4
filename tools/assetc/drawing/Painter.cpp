/*
 * Carries out a small drawing language, line by line. A line's first word picks an operation from
 * a table or a piece defined earlier, and the operation reads the remaining words in order. Blocks
 * run their body through new steps with a changed context: a moved origin, another layer or an
 * inner scope. Variables are looked up through the scopes, while all drawing goes through brushes
 * that add the origin. Pieces must be defined before the drawing that uses them.
 */
#include "assetc/drawing/Painter.h"

#include "assetc/drawing/Layer.h"
#include "assetc/drawing/Scope.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

namespace assetc {
namespace {

constexpr int maxPieceDepth = 32;

/// Where a line draws, and with what.
struct Context {
    // The context is copied freely and owns nothing: the pieces, layer and scope must outlive each
    // step that uses them.
    const std::map<std::string, SourceLine>* pieces;
    Layer* layer;
    Scope* scope;
    int x = 0;
    int y = 0;
    int depth = 0;
};

/// Splits "name=value"; the name is empty when the word has no such form, as "a==b" has not.
std::pair<std::string, std::string> splitAssignment(const std::string& word) {
    // The search starts at 1, so a name is never empty in a real assignment. "w=12" gives "w" and
    // "12".
    const std::size_t sign = word.find('=', 1);
    if (sign == std::string::npos || word[sign + 1] == '=')
        return {"", word};
    return {word.substr(0, sign), word.substr(sign + 1)};
}

/// One line being carried out, reading its words from left to right.
class Step {
public:
    Step(const SourceLine& line, std::size_t firstWord, const Context& context)
        : line_(line), next_(firstWord), context_(context) {}

    void run();

private:
    using Operation = void (*)(Step&);
    static const std::map<std::string_view, Operation>& operations();

    bool more() const { return next_ < line_.words.size(); }
    const std::string& word() { return line_.word(next_++); }
    int numberOf(std::string_view text) const;
    int number() { return numberOf(word()); }
    int numberOr(int fallback) { return more() ? number() : fallback; }
    Paint paintOf(std::string_view text) const;
    Paint paint() { return paintOf(word()); }
    Colour colourOr(std::string_view fallback) { return paintOf(more() ? word() : fallback).colour; }
    // Braces fix the order of evaluation from left to right, which calls that each take the next
    // word depend on.
    Area area() { return {number(), number(), number(), number()}; }
    std::vector<Corner> path();
    // Doubling keeps the axis whole for odd widths: x 10 and w 15 give 35, an axis at 17.5.
    int doubledAxis() { return 2 * context_.x + numberOf("w"); }

    Layer& layer() const { return *context_.layer; }
    Plot brush(const Paint& paint) const;
    void fill(void (*shape)(const Area&, const Plot&));
    void body(Context context);
    Layer bodyOnNewLayer();

    void box();
    void line(int thickness);
    void polygon();
    void dots();
    void text();
    void grid();
    void repeat(int count, int across, int down);
    void around();
    void condition();
    void solid();
    void mirror();
    void call(const SourceLine& piece);

    const SourceLine& line_;
    std::size_t next_;
    Context context_;
};

void runLines(std::span<const SourceLine> lines, const Context& context) {
    for (const SourceLine& line : lines)
        Step(line, 0, context).run();
}

const std::map<std::string_view, Step::Operation>& Step::operations() {
    static const std::map<std::string_view, Operation> table{
        {"rect", [](Step& s) { s.fill(plotRect); }},
        {"frame", [](Step& s) { s.fill(plotFrame); }},
        {"ellipse", [](Step& s) { s.fill(plotEllipse); }},
        {"arch", [](Step& s) { s.fill(plotArch); }},
        {"fill",
         [](Step& s) {
             plotRect({0, 0, s.numberOf("w"), s.numberOf("h")}, s.brush(s.paint()));
         }},
        {"box", [](Step& s) { s.box(); }},
        {"line", [](Step& s) { s.line(1); }},
        {"stroke", [](Step& s) { s.line(s.number()); }},
        {"poly", [](Step& s) { s.polygon(); }},
        {"dots", [](Step& s) { s.dots(); }},
        {"text", [](Step& s) { s.text(); }},
        {"grid", [](Step& s) { s.grid(); }},
        {"if", [](Step& s) { s.condition(); }},
        {"solid", [](Step& s) { s.solid(); }},
        {"mirror", [](Step& s) { s.mirror(); }},
        {"layer", [](Step& s) { s.layer().add(s.bodyOnNewLayer()); }},
        {"inside", [](Step& s) { s.layer().addInside(s.bodyOnNewLayer()); }},
        {"behind", [](Step& s) { s.layer().addBehind(s.bodyOnNewLayer()); }},
        {"erase", [](Step& s) { s.layer().erase(s.bodyOnNewLayer()); }},
        {"flip", [](Step& s) { s.layer().addFlipped(s.bodyOnNewLayer(), s.doubledAxis()); }},
        {"outline", [](Step& s) { s.layer().outline(s.colourOr("ink")); }},
        {"bevel", [](Step& s) { s.layer().bevel(s.numberOr(1)); }},
        {"round", [](Step& s) { s.layer().round(); }},
        {"at",
         [](Step& s) {
             // Offsets add up through nested blocks, as the body gets a copy of the moved context.
             s.context_.x += s.number();
             s.context_.y += s.number();
             s.body(s.context_);
         }},
        {"repeat",
         [](Step& s) {
             // The order in which call arguments are evaluated is not fixed, so the first two
             // numbers are read beforehand.
             const int count = s.number();
             const int across = s.number();
             s.repeat(count, across, s.number());
         }},
        {"around", [](Step& s) { s.around(); }},
        {"let",
         [](Step& s) {
             const std::string& name = s.word();
             // Sets the name in the scope that the line runs in, so later lines of the same block
             // see it and it ends with the block.
             s.context_.scope->set(name, s.context_.scope->evaluate(s.word()));
         }},
        {"shadow",
         [](Step& s) {
             const int across = s.numberOr(4);
             const int down = s.numberOr(3);
             s.layer().shadow(across, down, s.colourOr("ink/30"));
         }},
        {"recolour",
         [](Step& s) {
             const Colour from = s.paint().colour;
             s.layer().recolour(from, s.paint().colour);
         }},
    };
    return table;
}

void Step::run() {
    const std::string& name = word();
    // Operations come first, so a piece with the name of one is never reached.
    if (const auto operation = operations().find(name); operation != operations().end())
        operation->second(*this);
    else if (const auto piece = context_.pieces->find(name); piece != context_.pieces->end())
        call(piece->second);
    else
        line_.fail(fmt::format("\"{}\" is neither an operation nor a piece", name));
    // Operations that run a body must move next_ to the end of the line, or its words would be
    // reported here.
    if (more())
        line_.fail(fmt::format("\"{}\" is one word too many", word()));
}

int Step::numberOf(std::string_view text) const {
    const auto value = context_.scope->number(text);
    if (!value)
        line_.fail(fmt::format("\"{}\" is not a number", text));
    return *value;
}

Paint Step::paintOf(std::string_view text) const {
    const auto value = context_.scope->paint(text);
    if (!value)
        line_.fail(fmt::format("\"{}\" is not a colour or a pattern", text));
    return *value;
}

std::vector<Corner> Step::path() {
    std::vector<Corner> corners;
    // Takes pairs to the end of the line, at least one, so nothing else can follow a path. "~4 8"
    // is the corner (4, 8) marked as a pull.
    do {
        const std::string& first = word();
        const bool pull = first.starts_with('~');
        corners.push_back({1.0 * numberOf(first.substr(pull ? 1 : 0)), 1.0 * number(), pull});
    } while (more());
    return corners;
}

Plot Step::brush(const Paint& paint) const {
    // The brush holds its own copy of the paint but points to this step, so it must not outlive
    // the step. The paint is asked at picture positions, not shape positions, which lets patterns
    // run on from one shape to the next.
    return [this, paint, seed = numberOf("seed")](int x, int y) {
        x += context_.x;
        y += context_.y;
        if (layer().picture().contains(x, y))
            layer().blend(x, y, paint.at(x, y, seed));
    };
}

void Step::fill(void (*shape)(const Area&, const Plot&)) {
    // The paint is read before the area because it comes first on the line, as in "rect ink 0 0 4
    // 4".
    const Plot plot = brush(paint());
    shape(area(), plot);
}

/// A block's body is the rest of its line or, when that is empty, the lines indented below it.
void Step::body(Context context) {
    // Names set in the body vanish with this scope. The context came by value, so the caller's
    // still points to its own scope.
    Scope scope(context.scope);
    context.scope = &scope;
    // The nested step checks its own words, so "at 4 2 rect ink 0 0 3 3" needs no indented lines.
    if (more())
        Step(line_, next_, context).run();
    else
        runLines(line_.children, context);
    next_ = line_.words.size();
}

Layer Step::bodyOnNewLayer() {
    // The same size and origin make each pixel match the one at its place on the layer below.
    Layer fresh(layer().picture().width(), layer().picture().height());
    Context context = context_;
    context.layer = &fresh;
    body(context);
    return fresh;
}

void Step::box() {
    const Plot plot = brush(paint());
    const Area bounds = area();
    plotRect(bounds, plot);
    // The border is drawn last so that it lies over the fill. Its colour is optional and therefore
    // the last word.
    plotFrame(bounds, brush({colourOr("ink")}));
}

void Step::line(int thickness) {
    const Plot plot = brush(paint());
    plotLine(path(), thickness, plot);
}

void Step::polygon() {
    const Plot plot = brush(paint());
    plotPolygon(path(), plot);
}

void Step::dots() {
    const Plot plot = brush(paint());
    for (const Corner& corner : path())
        plot(static_cast<int>(corner.x), static_cast<int>(corner.y));
}

void Step::text() {
    const Plot plot = brush(paint());
    const int x = number();
    const int y = number();
    plotText(context_.scope->evaluate(word()).text, x, y, plot);
}

void Step::grid() {
    const int left = number();
    int y = number();
    // A dot leaves its pixel alone and # is ink, unless the line gives these keys another paint.
    std::map<char, Plot> keys{{'.', [](int, int) {}}, {'#', brush(paintOf("ink"))}};
    while (more()) {
        const auto [key, value] = splitAssignment(word());
        if (key.size() != 1)
            line_.fail("a grid's keys are written like r=blood");
        keys[key[0]] = brush(paintOf(value));
    }
    for (const SourceLine& row : line_.children) {
        // Each character is one pixel, and x starts again at the left with each row.
        for (int x = left; const char key : row.text) {
            if (!keys.contains(key))
                row.fail(fmt::format("the grid has no key '{}'", key));
            keys.at(key)(x++, y);
        }
        ++y;
    }
}

void Step::repeat(int count, int across, int down) {
    Scope scope(context_.scope);
    Context context = context_;
    context.scope = &scope;
    for (int index = 0; index < count; ++index) {
        scope.set("i", index);
        // Running a body uses up the words, so each turn works on a copy that still stands at the
        // body's first word.
        Step(*this).body(context);
        context.x += across;
        context.y += down;
    }
    // The copies did the reading, and with a count of 0 nothing did, so this step skips the body
    // itself.
    next_ = line_.words.size();
}

void Step::around() {
    const int count = number();
    const int radiusX = number();
    const int radiusY = number();
    const int degrees = number();
    Scope scope(context_.scope);
    Context context = context_;
    context.scope = &scope;
    for (int index = 0; index < count; ++index) {
        // The first turn stands at the given angle and the others are spread evenly. Since y grows
        // downwards they run clockwise: four turns at radius 10 from 0 degrees lie at (10, 0), (0,
        // 10), (-10, 0) and (0, -10).
        const double angle = (degrees / 180.0 + 2.0 * index / count) * std::numbers::pi;
        scope.set("i", index);
        context.x = context_.x + static_cast<int>(std::lround(radiusX * std::cos(angle)));
        context.y = context_.y + static_cast<int>(std::lround(radiusY * std::sin(angle)));
        Step(*this).body(context);
    }
    next_ = line_.words.size();
}

void Step::condition() {
    // A skipped body is never read, so mistakes in it do not show until the condition holds.
    if (number() != 0)
        body(context_);
    next_ = line_.words.size();
}

void Step::solid() {
    // On its own layer the shape gets an outline around itself alone, not around what was drawn
    // before.
    Layer shape = bodyOnNewLayer();
    shape.outline(paintOf("ink").colour);
    layer().add(shape);
}

void Step::mirror() {
    const Layer half = bodyOnNewLayer();
    // The body runs once and is added twice. The half as drawn goes on last and covers its
    // reflection where they overlap.
    layer().addFlipped(half, doubledAxis());
    layer().add(half);
}

void Step::call(const SourceLine& piece) {
    // The new scope hangs below the caller's, so a piece also sees the caller's variables, such as
    // the seed.
    Scope scope(context_.scope);
    Context context = context_;
    context.scope = &scope;
    // Both offsets may be left out, but arguments can follow only when both are given, as in "tree
    // 4 6 w=12".
    context.x += numberOr(0);
    context.y += numberOr(0);
    // Stops endless recursion before the stack runs out. Recursion that would end by itself is
    // held to the same 32 levels.
    if (++context.depth > maxPieceDepth)
        line_.fail("this piece uses itself without end");

    std::map<std::string, Value> given;
    // Parameters start at the piece's word 2, and named arguments count as positions too. For
    // parameters w=12 h=20, the arguments "8 h=30" set w to 8 and h to 30. A value beyond the last
    // parameter keeps an empty name.
    for (std::size_t position = 2; more(); ++position) {
        auto [name, value] = splitAssignment(word());
        if (name.empty() && position < piece.words.size())
            name = splitAssignment(piece.words[position]).first;
        // Arguments are worked out in the caller's scope, so "w=w" passes on the caller's own w.
        given[name] = context_.scope->evaluate(value);
    }
    for (const std::string& parameter : std::span(piece.words).subspan(2)) {
        const auto [name, fallback] = splitAssignment(parameter);
        // Taking each used argument out leaves behind just those that match no parameter. Defaults
        // are worked out in the piece's scope, in order, so "h=w" can use a w set before it.
        const auto argument = given.extract(name);
        scope.set(name, argument ? argument.mapped() : scope.evaluate(fallback));
    }
    if (!given.empty())
        line_.fail(fmt::format("\"{}\" has no parameter for \"{}\"", piece.word(1), given.begin()->second.text));

    try {
        runLines(piece.children, context);
    } catch (const SourceError& error) {
        // Each level adds its piece's name and reports at its own line, so the message traces the
        // calls down to the mistake.
        line_.fail(fmt::format("in \"{}\": {}", piece.word(1), error.what()));
    }
}

} // namespace

void Painter::define(const SourceLine& piece) {
    // Keeps a copy of the piece; a later one of the same name replaces it.
    pieces_.insert_or_assign(piece.word(1), piece);
    for (const std::string& parameter : std::span(piece.words).subspan(2))
        if (splitAssignment(parameter).first.empty())
            piece.fail("a piece's parameters are written like w=12");
}

Picture Painter::draw(std::span<const SourceLine> lines, const Canvas& canvas) const {
    Scope scope(*palette_);
    scope.set("w", canvas.width);
    scope.set("h", canvas.height);
    // Brushes look up the seed each time they are made, so it needs a value from the start. The
    // canvas variables come afterwards and may replace it, and can use w and h.
    scope.set("seed", 0);
    for (const auto& [name, word] : canvas.variables)
        scope.set(name, scope.evaluate(word));
    Layer layer(canvas.width, canvas.height);
    runLines(lines, {&pieces_, &layer, &scope, canvas.originX, canvas.originY});
    return layer.picture();
}

} // namespace assetc
