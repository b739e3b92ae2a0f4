/*
 * Checks that a signal keeps an emission in order when listeners cancel, connect or even destroy
 * the signal during it, and that handles own what their listeners captured.
 */
#include "platform/Signal.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Signal, ListenersChangedDuringAnEmissionTakeNoPartInIt) {
    Signal<> signal;
    std::string calls;
    Handle first, second, third, late;
    first = signal.connect([&] {
        calls += '1';
        first.cancel();
        second.cancel();
        late = signal.connect([&] { calls += 'L'; });
    });
    second = signal.connect([&] { calls += '2'; });
    third = signal.connect([&] { calls += '3'; });

    // The first listener cancels the second before its turn, and the late one has to wait, giving
    // "13". The next emission adds only "3L".
    signal.emit();
    EXPECT_EQ(calls, "13");
    signal.emit();
    EXPECT_EQ(calls, "133L");
}

TEST(Signal, AListenerMayDestroyItsSignal) {
    auto signal = std::make_unique<Signal<int>>();
    int sum = 0;
    // The second listener must still receive 7 after the signal is gone.
    const Handle destroyer = signal->connect([&](int) { signal.reset(); });
    const Handle adder = signal->connect([&](int value) { sum += value; });
    signal->emit(7);
    EXPECT_EQ(sum, 7);
}

TEST(Signal, DroppingTheHandleReleasesWhatTheListenerCaptured) {
    Signal<> signal;
    const auto captured = std::make_shared<int>();
    Handles listeners;
    listeners += signal.connect([captured] {});
    listeners.clear();
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_FALSE(signal.hasListeners());
}
