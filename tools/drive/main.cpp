/*
 * Reads the command line and runs one way of playing: a script, the campaign, the endless mode or
 * random input. The callback of the chosen subcommand runs inside `app.parse`, after the options
 * have been filled in, and leaves its verdict in `succeeded`. Results go to standard output, while
 * progress and errors go to standard error. The exit code is 0 for success and 1 for a failed run
 * or an exception.
 */
#include "drive/Driver.h"
#include "drive/monkey/Monkey.h"
#include "drive/player/Campaign.h"
#include "drive/player/endless.h"
#include "drive/script.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

namespace {

platform::runtime::Date parseDate(const std::string& text) {
    platform::runtime::Date date;
    char extra = 0;
    // The final %c catches trailing text: "2024-02-03x" yields four conversions instead of three.
    // A date such as 2024-02-30 gets through here and is refused by the calendar check below.
    const bool wellFormed = std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &date.year, &date.month, &date.day, &extra) == 3;
    if (!wellFormed || !(std::chrono::year(date.year) / date.month / date.day).ok())
        throw std::runtime_error("bad date \"" + text + "\": give YYYY-MM-DD");
    return date;
}

bool script(const drive::Driver::Options& options, const std::string& path) {
    std::ifstream file(path);
    // An empty path means standard input. Directories are tested for separately, since opening one
    // as a stream can succeed on some systems. All this comes before the driver, so a bad path
    // fails without starting the game.
    if (!path.empty() && (!file || std::filesystem::is_directory(path)))
        throw std::runtime_error("cannot read " + path);
    drive::Driver driver(options);
    return drive::runScript(driver, path.empty() ? std::cin : file, std::cout);
}

bool campaign(const drive::Driver::Options& options) {
    drive::Driver driver(options);
    drive::Campaign campaign(driver, std::cerr);
    try {
        campaign.playToTheEnd();
    } catch (const drive::Failure&) {
        std::cout << campaign.summary() << '\n';
        throw;
    }
    std::cout << campaign.summary() << '\n';
    return true;
}

bool endless(const drive::Driver::Options& options) {
    drive::Driver driver(options);
    const int wave = drive::playEndless(driver, std::cerr);
    std::cout << R"({"wave":)" << wave << "}\n";
    return true;
}

bool monkey(const drive::Driver::Options& options, long events) {
    drive::Driver driver(options);
    // One seed serves both the game and the monkey's dice, so "--seed" sets both.
    drive::Monkey monkey(driver, options.seed);
    bool sound = true;
    try {
        monkey.run(events, std::cerr);
    } catch (const std::exception& error) {
        // The error is reported here rather than passed on, so that the counts below are still
        // printed; `sound` carries the failure to the exit code.
        std::cerr << "Event " << monkey.eventsSent() << ", in " << driver.state() << ": " << error.what() << '\n';
        sound = false;
    }
    std::cout << nlohmann::json{{"events", monkey.eventsSent()}, {"states", monkey.statesReached()}} << std::endl;
    return sound;
}

int run(int argc, char** argv) {
    drive::Driver::Options options;
    std::string file;
    bool succeeded = false;

    CLI::App app("Runs Vorulent without a window, on a virtual clock.", "vorulent-drive");
    app.require_subcommand(1);
    // A repeated option takes its last value. The defaults apply to options added afterwards, so
    // this has to come first.
    app.option_defaults()->take_last();
    app.add_option_function<std::string>(
           "--size", [&](const auto& text) { options.size = platform::runtime::parseScreenSize(text); },
           "Size of the screen")
        ->type_name("WxH");
    app.add_option("--seed", options.seed, "Seed of the random source")->capture_default_str();
    app.add_option_function<std::string>(
           "--date", [&](const auto& text) { options.date = parseDate(text); }, "Today's date")
        ->type_name("YYYY-MM-DD");

    auto* scriptCommand = app.add_subcommand("script", "Carry out one command a line, answering each in JSON");
    scriptCommand->add_option("file", file, "The commands; standard input if left out");
    scriptCommand->callback([&] { succeeded = script(options, file); });
    app.add_subcommand("campaign", "Play from an empty slot to the ending and into Harder Mode")->callback([&] {
        succeeded = campaign(options);
    });
    app.add_subcommand("endless", "Play the endless mode from an empty slot until a wave is lost")->callback([&] {
        succeeded = endless(options);
    });

    long events = 0;
    auto* monkeyCommand = app.add_subcommand("monkey", "Play at random, and fail if the game breaks");
    monkeyCommand->add_option("--events", events, "How many to send")->required()->check(CLI::NonNegativeNumber);
    monkeyCommand->callback([&] { succeeded = monkey(options, events); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    }
    return succeeded ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "vorulent-drive: " << error.what() << '\n';
        return 1;
    }
}
