/*
 * Runs a script of one command per line against the driver and writes one JSON answer for each. A
 * line is split into words, parsed into a closure, checked for leftovers and only then carried
 * out. Errors at any of these stages become an answer with ok set to false, and the script goes on
 * with the next line. The final result tells whether all commands succeeded.
 */
#include "drive/script.h"

#include "drive/Driver.h"
#include "drive/aim.h"
#include "drive/dump.h"

#include <charconv>
#include <cmath>
#include <fmt/core.h>
#include <iostream>
#include <nlohmann/json.hpp>

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

/// Hands out the words of a line from left to right.
class Words {
public:
    // Keeps only a view, so the line must outlive this object and the words taken from it.
    explicit Words(std::string_view line) : rest_(line) {}

    bool done() const { return rest_.find_first_not_of(blanks) == std::string_view::npos; }

    std::string_view word() {
        if (done())
            throw Failure("an argument is missing");
        rest_.remove_prefix(rest_.find_first_not_of(blanks));
        const std::string_view word = rest_.substr(0, rest_.find_first_of(blanks));
        rest_.remove_prefix(word.size());
        return word;
    }

    int count() {
        const int value = number<int>();
        if (value < 0)
            throw Failure(fmt::format("{} is negative", value));
        return value;
    }

    // Braces evaluate from left to right, so the first word is x and the second y; a call with
    // parentheses would not promise that order.
    Point point() { return {number<double>(), number<double>()}; }

    /// All that follows the next blank, exactly as written.
    std::string text() { return rest_.empty() ? "" : std::string(std::exchange(rest_, {}).substr(1)); }

    void finish() {
        if (!done())
            throw Failure(fmt::format("unexpected argument {}", word()));
    }

private:
    static constexpr std::string_view blanks = " \t";

    template <class Number>
    Number number() {
        const std::string_view digits = word();
        Number value{};
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
        // The whole word must be used up, so "12x" fails, and so does "1.5" where a whole number
        // is due. from_chars accepts "inf" and "nan" for a double, hence the finiteness test.
        if (error != std::errc() || end != digits.end() || !std::isfinite(value))
            throw Failure(fmt::format("bad number {}", digits));
        return value;
    }

    std::string_view rest_;
};

Key keyNamed(std::string_view name) {
    if (name == "back")
        return Key::back;
    if (name == "enter")
        return Key::enter;
    if (name == "backspace")
        return Key::backspace;
    throw Failure(fmt::format("unknown key {}", name));
}

/// A command is one line, so a line break in the field is written \n.
void expectText(const Driver& driver, std::string_view path, const std::string& expected) {
    std::string actual;
    // Each line break becomes a backslash and an n, so a field with two lines can match an
    // expected text written on one.
    for (const char letter : driver.text(path))
        actual += letter == '\n' ? "\\n" : std::string(1, letter);
    if (actual != expected)
        throw Failure(fmt::format("{} reads \"{}\", not \"{}\"", path, actual, expected));
}

/// Reads the whole command before anything is done, so that a malformed one changes nothing.
std::function<void()> parse(Words& words, Driver& driver, Json& answer) {
    // Arguments are read in the capture lists or before them, while the closure is being made; its
    // body runs later. The closure refers to `driver` and `answer` and holds views into the line,
    // so all of them must outlive it.
    const std::string_view name = words.word();
    if (name == "step")
        return [&, frames = words.count()] { driver.step(frames); };
    if (name == "until") {
        const std::string_view state = words.word();
        return
            [&, state, limit = words.done() ? Driver::defaultPatience : words.count()] { driver.until(state, limit); };
    }
    if (name == "tap")
        return [&, point = words.point()] { driver.tap(point); };
    if (name == "hit")
        return [&] { hitHuman(driver); };
    if (name == "miss")
        return [&] { missHumans(driver); };
    if (name == "down" || name == "move") {
        // The finger is read in a statement of its own, ahead of the point, to match the order of
        // the words.
        const int finger = words.count();
        const auto action = name == "down" ? &Driver::down : &Driver::move;
        return [&, action, finger, point = words.point()] { (driver.*action)(finger, point); };
    }
    if (name == "up")
        return [&, finger = words.count()] { driver.up(finger); };
    if (name == "press") {
        const std::string_view path = words.word();
        return [&, path, times = words.done() ? 1 : words.count()] {
            for (int i = 0; i < times; ++i)
                driver.press(path);
        };
    }
    // The control is tested when the command runs; if it cannot be pressed, the command still
    // succeeds.
    if (name == "maybe")
        return [&, path = words.word()] {
            if (driver.canPress(path))
                driver.press(path);
        };
    // The text takes all that is left, blanks included, so nothing remains to be reported as an
    // unexpected argument.
    if (name == "type")
        return [&, text = words.text()] { driver.type(text); };
    if (name == "key")
        return [&, key = keyNamed(words.word())] { driver.key(key); };
    if (name == "expect") {
        const std::string_view path = words.word();
        return [&, path, text = words.text()] { expectText(driver, path, text); };
    }
    if (name == "shot")
        return [&, file = words.text()] { driver.shot(file); };
    if (name == "dump")
        return [&] { answer.update(dump(driver)); };
    throw Failure(fmt::format("unknown command {}", name));
}

Json carryOut(std::string_view line, Driver& driver) {
    try {
        // The answer exists before parsing because the dump command adds its fields to it.
        Json answer{{"ok", true}};
        Words words(line);
        const auto command = parse(words, driver, answer);
        // Must come before the command is run, so that a surplus argument stops it from having any
        // effect.
        words.finish();
        command();
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

} // namespace

bool runScript(Driver& driver, std::istream& commands, std::ostream& answers) {
    bool allSucceeded = true;
    for (std::string line; std::getline(commands, line);) {
        // Blank lines and lines whose first word starts with # get no answer. The test for blanks
        // comes first because word() throws when there is none.
        if (Words words(line); words.done() || words.word().starts_with('#'))
            continue;
        const Json answer = carryOut(line, driver);
        allSucceeded &= answer["ok"].get<bool>();
        // Bytes that are not valid UTF-8 are replaced instead of making dump throw. The flush
        // after each line lets a waiting reader see the answer before the next command is read.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return allSucceeded;
}

} // namespace drive
