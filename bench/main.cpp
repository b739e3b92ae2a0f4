/*
 * Runs either the benchmarks or, when given the sitting flag and a name, a single sitting. Both
 * happen inside a `ScratchHome`, whose folder goes when `run` returns or throws.
 */
#include "sittings.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace {

/// Keeps the benchmarks away from the player's own saves and settings.
class ScratchHome {
public:
    ScratchHome() {
        setenv("XDG_DATA_HOME", folder_.c_str(), 1);
        setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
    }
    ~ScratchHome() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    // The process id keeps a sitting's folder apart from that of the benchmark process that
    // started it.
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("vorulent-bench-" + std::to_string(getpid()));
};

int run(int argc, char** argv) {
    const ScratchHome home;
    if (argc == 3 && argv[1] == bench::sittingFlag) {
        bench::playSitting(argv[2]);
        return 0;
    }
    bench::registerSittings();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace

// Catching here also makes sure that the stack unwinds, so that `ScratchHome` removes its folder
// after an error.
int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "vorulent-bench: " << error.what() << '\n';
        return 1;
    }
}
