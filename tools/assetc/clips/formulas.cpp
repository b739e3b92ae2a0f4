/*
 * Works out arithmetic inside text by recursive descent: a sum is made of products, a product of
 * terms, and a term is a number, a bracketed group, a variable or a function call. Each step takes
 * what it has read off the front of one shared view, so the parser needs no token list.
 * Substitution finds the braces, tries their whole content as a variable name and only then as a
 * formula.
 */
#include "assetc/clips/formulas.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <numbers>

namespace assetc::clips {
namespace {

class Formula {
public:
    Formula(std::string_view text, const Attributes& variables, const Element& where)
        : text_(text), rest_(text), variables_(variables), where_(where) {}

    double value() {
        // Text left over after a complete sum, as in "2 3", is refused, and so is a result that is
        // infinite or not a number, as from 1/0.
        const double result = sum();
        if (!accept('\0') || !std::isfinite(result))
            reject();
        return result;
    }

private:
    [[noreturn]] void reject() const { where_.fail(fmt::format("{{{}}} cannot be worked out", text_)); }

    /// The end of the text reads as '\0'.
    bool accept(char wanted) {
        // Spaces go even when the wanted character does not follow, so term() can look straight at
        // rest_[0].
        rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
        if (rest_.empty())
            return wanted == '\0';
        if (rest_[0] != wanted)
            return false;
        rest_.remove_prefix(1);
        return true;
    }

    double sum() {
        // The loop groups from the left: 8-3-2 is 3, not 7.
        for (double result = product();;) {
            if (accept('+'))
                result += product();
            else if (accept('-'))
                result -= product();
            else
                return result;
        }
    }

    double product() {
        // The remainder keeps the sign of its left side, so -7 % 3 is -1.
        for (double result = term();;) {
            if (accept('*'))
                result *= term();
            else if (accept('/'))
                result /= term();
            else if (accept('%'))
                result = std::fmod(result, term());
            else
                return result;
        }
    }

    double term() {
        if (accept('-'))
            return -term();
        if (accept('('))
            return arguments().back();
        if (!rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_[0])))
            return named();
        double number = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        if (error != std::errc())
            reject();
        rest_.remove_prefix(end - rest_.data());
        return number;
    }

    std::vector<double> arguments() {
        std::vector<double> values{sum()};
        while (accept(','))
            values.push_back(sum());
        if (!accept(')'))
            reject();
        return values;
    }

    double named() {
        std::string name;
        for (; !rest_.empty() && std::isalnum(static_cast<unsigned char>(rest_[0])); rest_.remove_prefix(1))
            name += rest_[0];
        // A name is a function only when a bracket follows, so a variable may share its name with
        // one.
        if (accept('('))
            return call(name, arguments());
        if (!variables_.contains(name))
            where_.fail(fmt::format("there is no parameter \"{}\"", name));
        return where_.toNumber(variables_.at(name));
    }

    double call(const std::string& name, const std::vector<double>& values) const {
        // The list holds at least one value, because arguments() starts it with a sum. Angles are
        // in degrees: sin(30) is 0.5.
        const double radians = values[0] * std::numbers::pi / 180;
        if (name == "floor")
            return std::floor(values[0]);
        if (name == "abs")
            return std::abs(values[0]);
        if (name == "min")
            return std::min(values[0], values.back());
        if (name == "max")
            return std::max(values[0], values.back());
        if (name == "sin")
            return std::sin(radians);
        if (name == "cos")
            return std::cos(radians);
        reject();
    }

    std::string_view text_;
    std::string_view rest_;
    const Attributes& variables_;
    const Element& where_;
};

} // namespace

std::string substitute(const std::string& text, const Attributes& variables, const Element& where) {
    const auto open = text.find('{');
    if (open == text.npos)
        return text;
    const auto close = text.find('}', open);
    if (close == text.npos)
        where.fail("a { is never closed");
    const std::string formula = text.substr(open + 1, close - open - 1);
    // Looking up the whole content first lets a name with a hyphen be found before it could be
    // read as a subtraction.
    const auto variable = variables.find(formula);
    // Rounds to thousandths, so 1/3 becomes 0.333. Adding 0.0 turns a negative zero, as -0.0004
    // would leave, into a plain 0.
    const std::string value =
        variable != variables.end()
            ? variable->second
            : fmt::format("{}", std::round(Formula(formula, variables, where).value() * 1000) / 1000 + 0.0);
    // Only the text behind the closing brace is searched again, so braces within an inserted value
    // stay as they are.
    return text.substr(0, open) + value + substitute(text.substr(close + 1), variables, where);
}

} // namespace assetc::clips
