/*
 * Holds the process-wide state behind the runtime's calls: the environment, the random generator
 * and the signals. Each is a static inside a function, made on first use, so other files may call
 * in during their own initialisation.
 */
#include "platform/runtime/runtime.h"

#include "platform/runtime/internal/Environment.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <fmt/core.h>
#include <random>

namespace platform::runtime {
namespace {

std::mt19937_64& generator() {
    // The fixed seed gives every run the same sequence until `seedRandom` is called.
    static std::mt19937_64 generator(1);
    return generator;
}

std::string_view environmentVariable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads as empty, so callers treat the two alike.
    return value ? value : "";
}

} // namespace

internal::Environment& internal::environment() {
    static Environment environment;
    return environment;
}

std::string internal::userFolder(const char* variable, const char* fallback) {
    const std::string_view base = environmentVariable(variable);
    // With the variable set to /a the result is /a/vorulent; otherwise it is the fallback folder
    // under HOME.
    if (!base.empty())
        return fmt::format("{}/vorulent", base);
    return fmt::format("{}/{}/vorulent", environmentVariable("HOME"), fallback);
}

double random() {
    // The standard distributions differ between libraries; the top 53 bits are the same everywhere.
    return static_cast<double>(generator()() >> 11) * 0x1p-53;
}

void seedRandom(std::uint64_t seed) {
    generator().seed(seed);
}

Size screenSize() {
    return internal::environment().screen;
}

std::string versionText() {
    return fmt::format("LNX {}.{}.{}", SDL_MAJOR_VERSION, SDL_MINOR_VERSION, SDL_PATCHLEVEL);
}

void keepAwake() {
    SDL_DisableScreenSaver();
}

void exit() {
    internal::environment().exitRequested = true;
}

Signal<>& onFrame() {
    static Signal<> signal;
    return signal;
}

Signal<>& onActivate() {
    static Signal<> signal;
    return signal;
}

Signal<>& onDeactivate() {
    static Signal<> signal;
    return signal;
}

Signal<Key>& onKeyDown() {
    static Signal<Key> signal;
    return signal;
}

void trace(std::string_view line) {
    static const bool enabled = environmentVariable("VORULENT_LOG") == "1";
    if (enabled)
        fmt::print(stderr, "{}\n", line);
}

} // namespace platform::runtime
