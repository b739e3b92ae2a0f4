/*
 * Reads the command line and runs one command on the project's folders. CLI11 stores the options
 * in run's variables as it parses and then calls the callback of the chosen subcommand, so the
 * work itself happens inside CLI11_PARSE. What a kind can do comes from the kinds table, where
 * either function may be left out.
 */
#include "assetc/kinds.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace assetc;

void compile(const Project& project, const std::string& kind) {
    if (!kinds().at(kind).compile)
        throw std::runtime_error(kind + " are compiled with the assets that use them");
    Outputs outputs(project, kind);
    kinds().at(kind).compile(project, outputs);
    // This is reached only if compiling threw nothing.
    outputs.finish();
}

void drawSheets(const Project& project, const std::string& kind, const fs::path& folder, const std::string& prefix) {
    const auto draw = kinds().at(kind).drawSheets;
    if (!draw)
        throw std::runtime_error("there are no contact sheets of " + kind);
    draw(project, folder, prefix);
}

int run(int argc, char** argv) {
    Project project{"assets", "build/release/assets"};
    std::string kind;
    // The callbacks hold references to these variables and read them once they are filled. Two
    // subcommands can share the target, since exactly one is allowed per run.
    std::string target;
    std::string prefix;

    CLI::App app("Compiles Vorulent's asset sources.", "assetc");
    app.require_subcommand(1);
    app.add_option("--sources", project.sources, "Folder of the sources")->capture_default_str();
    app.add_option("--output", project.output, "Folder of the compiled assets")->capture_default_str();

    auto* compileCommand = app.add_subcommand("compile", "Compile the sources of one kind");
    // The check admits just the keys of the table, so at() finds the kind later.
    compileCommand->add_option("kind", kind)->required()->check(CLI::IsMember(kinds()));
    compileCommand->callback([&] { compile(project, kind); });

    auto* sheetsCommand = app.add_subcommand("sheets", "Draw contact sheets of one kind, for review");
    sheetsCommand->add_option("kind", kind)->required()->check(CLI::IsMember(kinds()));
    sheetsCommand->add_option("folder", target, "Where the PNG files go")->required();
    sheetsCommand->add_option("prefix", prefix, "Only the assets whose names begin with this");
    sheetsCommand->callback([&] { drawSheets(project, kind, target, prefix); });

    auto* packCommand = app.add_subcommand("pack", "Join the compiled assets into the file that the game embeds");
    packCommand->add_option("file", target)->required();
    packCommand->callback([&] { writeFile(target, project.pack()); });

    // The macro deals with CLI11's own parse errors and requests for help; anything else that a
    // callback throws goes on to main.
    CLI11_PARSE(app, argc, argv);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
