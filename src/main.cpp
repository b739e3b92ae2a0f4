/*
 * Reads the command line, mounts the embedded assets and runs the game until the application's
 * loop returns. Errors are not handled where they arise but travel up to main(), which prints them
 * and ends with code 1.
 */
#include "embeddedAssets.h"
#include "game/Vorul2Start.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/assets.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

namespace {

constexpr const char* controlsAndFiles = R"(Controls:
  Left button            tap; a moving pointer also gathers coins
  Right or middle drag   pan the map
  Wheel                  zoom the map
  Escape                 quit, after asking
  Touch screen           one finger taps, two pan and pinch

Files:
  $XDG_DATA_HOME/vorulent/Vorulent2.json    saved games (by default under ~/.local/share)
  $XDG_CONFIG_HOME/vorulent/settings.json   web addresses and leaderboard settings (under ~/.config)

Set VORULENT_LOG=1 for a trace on standard error.)";

int run(int argc, char** argv) {
    namespace runtime = platform::runtime;
    runtime::Application::Options options{.headless = false, .title = "Vorulent", .seed = std::random_device()()};
    std::string size = "1136x640";

    CLI::App commandLine("Vorulent: spread the infection, city by city.", "vorulent");
    commandLine.set_version_flag("--version", "Vorulent " VORULENT_VERSION);
    commandLine.add_option("--size", size, "Size of the window")->type_name("WxH")->capture_default_str();
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    commandLine.footer(controlsAndFiles);
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return commandLine.exit(helpOrVersion);
    }
    options.size = runtime::parseScreenSize(size);

    // The assets are mounted before the application and the game are built, so both can find them.
    platform::assets::mountEmbedded(embeddedAssets());
    runtime::Application application(options);
    // Must stay alive through run(). Declared after the application, it is also destroyed before
    // it.
    game::Vorul2Start start;
    application.run();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "vorulent: " << error.what() << '\n';
        return 1;
    }
}
