#pragma once

#include "drive/Driver.h"
#include "drive/monkey/ControlPicker.h"
#include "drive/monkey/Dice.h"
#include "drive/monkey/Watchdog.h"

#include <iosfwd>

namespace drive {

/// Plays at random, to find what breaks the game. An event is one whole gesture, key or mishap, with the frames
/// that it takes. The same seed, options and saves give the same run. It must not outlive its driver.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed);

    /// Throws `Failure` as soon as the game is stuck, a save no longer loads, or gold or a stock is negative.
    void run(long events, std::ostream& progress);

    long eventsSent() const { return eventsSent_; }
    /// The class names of the screens seen so far.
    std::vector<std::string> statesReached() const;

private:
    void sendEvent();
    void post(platform::runtime::input::Event event);
    void step(int frames);
    /// A confirmed Quit must not end the run.
    void takeBackQuit();
    /// Mostly a frame or two, and now and then none, so that two inputs meet in one frame.
    void hesitate();
    Point anywhere();
    /// A control or any point. A battle gets more of the latter, or it would be paused most of the time.
    Point target();

    void tap();
    void doubleTap();
    void drag();
    void pinch();
    void restOrLiftFinger();
    void useMouseButton();
    void moveMouse();
    void turnWheel();
    void pressKey();
    void pressBack();
    void wait();
    void stall();
    void loseFocus();
    void loseRenderer();

    Driver& driver_;
    Dice dice_;
    ControlPicker controls_;
    Watchdog watchdog_;
    platform::Rect screen_;
    long eventsSent_ = 0;
    std::map<std::string, long> eventsByState_;
    /// A finger that stays down while other events go by.
    bool fingerResting_ = false;
    bool inBackground_ = false;
};

} // namespace drive
