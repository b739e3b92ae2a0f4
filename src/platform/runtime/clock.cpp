/*
 * Holds the game's own time, which moves only when a frame advances it, and runs the time-outs
 * measured against it. Dates come from the system unless the environment fixes one.
 */
#include "platform/runtime/internal/clock.h"

#include "platform/runtime/internal/Environment.h"

#include <ctime>

namespace platform::runtime {
namespace {

internal::Ticks currentTime = 0;

Signal<>& timeOuts() {
    static Signal<> signal;
    return signal;
}

std::tm localTime() {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

} // namespace

internal::Ticks internal::now() {
    return currentTime;
}

void internal::advanceClock(Ticks elapsed) {
    currentTime += elapsed;
}

void internal::runTimeOuts() {
    timeOuts().emit();
}

int milliseconds() {
    return static_cast<int>(currentTime / internal::ticksPerMillisecond);
}

Date today() {
    if (const auto& date = internal::environment().date)
        return *date;
    const std::tm local = localTime();
    // `tm` counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

TimeOfDay timeOfDay() {
    if (internal::environment().date)
        return {12, 0};
    const std::tm local = localTime();
    return {local.tm_hour, local.tm_min};
}

Handle timeOut(int delay, std::function<void()> action) {
    const internal::Ticks due = currentTime + delay * internal::ticksPerMillisecond;
    return timeOuts().connect([due, action = std::move(action)]() mutable {
        if (action && currentTime >= due)
            std::exchange(action, nullptr)();
    });
}

} // namespace platform::runtime
