/*
 * Reads words of the drawing language by recursive descent over a string view: the take functions
 * cut what they recognise off the front and leave the rest to the next step. A table of binary
 * operators drives the arithmetic, and paints reuse that arithmetic for shades, opacities and
 * pattern sizes. Variables are sought in the scope itself and then in its parents. Failure is an
 * empty optional handed up to the caller, and text left over after a number counts as failure too.
 */
#include "assetc/drawing/Scope.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace assetc {
namespace {

std::string_view takeName(std::string_view& text) {
    const auto end = std::ranges::find_if(text, [](unsigned char letter) { return !std::isalnum(letter); });
    const std::string_view name(text.begin(), end);
    text.remove_prefix(name.size());
    return name;
}

std::optional<int> takeNumber(std::string_view& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc())
        return std::nullopt;
    text = {end, text.end()};
    return value;
}

bool take(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

struct Operator {
    std::string_view sign;
    int precedence;
    std::optional<int> (*apply)(int, int);
};

using Result = std::optional<int>;
// One above the highest precedence in the table, so an expression taken at this level is a single
// operand: "-a+b" reads as (-a)+b.
constexpr int tightest = 5;
constexpr std::array<Operator, 10> operators{{
    {"|", 0, [](int a, int b) -> Result { return a || b; }},
    {"&", 1, [](int a, int b) -> Result { return a && b; }},
    {"==", 2, [](int a, int b) -> Result { return a == b; }},
    {"<", 2, [](int a, int b) -> Result { return a < b; }},
    {">", 2, [](int a, int b) -> Result { return a > b; }},
    {"+", 3, [](int a, int b) -> Result { return a + b; }},
    {"-", 3, [](int a, int b) -> Result { return a - b; }},
    {"*", 4, [](int a, int b) -> Result { return a * b; }},
    {"/", 4, [](int a, int b) { return b == 0 ? Result() : a / b; }},
    {"%", 4, [](int a, int b) { return b == 0 ? Result() : a % b; }},
}};

Result takeExpression(std::string_view& text, const Scope& scope, int precedence);

Result takeOperand(std::string_view& text, const Scope& scope) {
    if (take(text, "(")) {
        const Result inner = takeExpression(text, scope, 0);
        return take(text, ")") ? inner : std::nullopt;
    }
    if (const bool minus = take(text, "-"); minus || take(text, "!")) {
        const Result operand = takeExpression(text, scope, tightest);
        return operand ? Result(minus ? -*operand : !*operand) : std::nullopt;
    }
    // Literals go before names, because takeName accepts digits too and would look "3" up as a
    // variable.
    if (const Result literal = takeNumber(text))
        return literal;
    const Value* variable = scope.find(takeName(text));
    return variable ? variable->number : std::nullopt;
}

// The right side is taken one level tighter, so operators of equal precedence group to the left:
// "8-4-2" takes just 4 as the first right side, gives 4, then takes 2 and gives 2. Both sides of |
// and & are evaluated, so "0&1/0" has no value.
Result takeExpression(std::string_view& text, const Scope& scope, int precedence) {
    Result left = takeOperand(text, scope);
    while (left) {
        // The predicate itself removes the sign that it matches. The search stops there, so one
        // sign goes per round.
        const auto* next = std::ranges::find_if(operators, [&](const Operator& candidate) {
            return candidate.precedence >= precedence && take(text, candidate.sign);
        });
        if (next == operators.end())
            break;
        const Result right = takeExpression(text, scope, next->precedence + 1);
        left = right ? next->apply(*left, *right) : std::nullopt;
    }
    return left;
}

std::string_view takeField(std::string_view& text) {
    const std::string_view field = text.substr(0, text.find(':'));
    text.remove_prefix(field.size());
    return field;
}

} // namespace

void Scope::set(const std::string& name, Value value) {
    variables_.insert_or_assign(name, std::move(value));
}

void Scope::set(const std::string& name, int number) {
    set(name, {std::to_string(number), number, std::nullopt});
}

const Value* Scope::find(std::string_view name) const {
    const auto found = variables_.find(name);
    if (found != variables_.end())
        return &found->second;
    return parent_ ? parent_->find(name) : nullptr;
}

Value Scope::evaluate(std::string_view word) const {
    if (const Value* variable = find(word))
        return *variable;
    return {std::string(word), number(word), paint(word)};
}

std::optional<int> Scope::number(std::string_view word) const {
    const Result result = takeExpression(word, *this, 0);
    return word.empty() ? result : std::nullopt;
}

// A variable hides a palette colour of the same name, even if it holds no paint. The steps after
// the name apply from left to right, each with a single operand, so a sum needs brackets, as in
// "coral-(w-1)". "ink/30" sets alpha to 30 * 255 / 100 = 76; an amount outside 0 to 100 there
// voids the word.
std::optional<Paint> Scope::shadeOf(std::string_view word) const {
    const std::string_view name = takeName(word);
    std::optional<Paint> paint;
    if (const Value* variable = find(name))
        paint = variable->paint;
    else if (const auto colour = name == "none" ? Colour{} : palette_.find(name))
        paint = Paint{*colour};

    while (paint && !word.empty()) {
        const char sign = word.front();
        word.remove_prefix(1);
        const Result amount = takeOperand(word, *this);
        if (amount && (sign == '+' || sign == '-'))
            paint = Paint{shaded(paint->colour, sign == '+' ? *amount : -*amount)};
        else if (amount && sign == '/' && *amount >= 0 && *amount <= 100)
            paint->colour.a = static_cast<std::uint8_t>(*amount * 255 / 100);
        else
            return std::nullopt;
    }
    return paint;
}

std::optional<Paint> Scope::paint(std::string_view word) const {
    std::optional<Paint> paint = shadeOf(takeField(word));
    if (!paint || !take(word, ":"))
        return paint;
    paint = Paint{paint->colour, findPattern(takeField(word))};
    while (take(word, ":")) {
        const std::string_view field = takeField(word);
        // An empty optional compares less than 0, so a field that is no number is tried as a
        // colour, as is a size of zero or less. "wall:brick:8:4:stone" collects the sizes 8 and 4,
        // then stone as the second colour.
        if (const Result size = number(field); size > 0)
            paint->sizes.push_back(*size);
        else if (const auto second = shadeOf(field))
            paint->second = second->colour;
        else
            return std::nullopt;
    }
    return paint->pattern ? paint : std::nullopt;
}

} // namespace assetc
