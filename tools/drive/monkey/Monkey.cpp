/*
 * Drives the game with random input until the given number of events has been sent or the watchdog
 * throws. Each turn of the loop picks a handler by weight; it sends its input through the driver
 * or the application, usually stepping a few frames, and then the watchdog looks at the result.
 * The choices come from one Dice, so adding, dropping or reordering a draw changes what follows
 * for a given seed. The resting finger and the background outlive an event, and sendEvent tends to
 * end both early.
 */
#include "drive/monkey/Monkey.h"

#include "drive/monkey/advancedSaves.h"
#include "game/core/WK_World.h"
#include "game/level/WK_GameLevel.h"

#include <ostream>

namespace drive {
namespace {

namespace input = platform::runtime::input;
using game::world;

constexpr long eventsPerReport = 10'000;
constexpr double drawChance = 0.002;
// The other gestures use fingers 0 and 1, so they can go on while this one stays down.
constexpr int restingFinger = 2;

// The tests run from left to right: the world is not touched before loading has finished, nor the
// minimap before there is a level.
bool battleIsRunning(const Driver& driver) {
    return driver.hasLoaded() && world().gameLevel && world().gameLevel->minimap && world().elapsedTime > 0;
}

// A share of 0 gives `from` and 1 gives `to`: between x = 100 and x = 300, a share of 0.1 gives
// 120.
Point between(Point from, Point to, double share) {
    return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

} // namespace

Monkey::Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), dice_(seed), watchdog_(driver) {
    const auto [width, height] = platform::runtime::screenSize();
    screen_ = {0, 0, static_cast<double>(width), static_cast<double>(height)};
}

void Monkey::run(long events, std::ostream& progress) {
    for (long left = events; left > 0; --left) {
        ++eventsSent_;
        sendEvent();
        if (dice_.chance(drawChance))
            driver_.application().draw();
        const std::string state = driver_.state();
        if (!state.empty())
            ++eventsByState_[state];
        // The check stands first so that it runs after every event. It is true only on arrival at
        // a screen, so the menu's work is done once per visit.
        if (watchdog_.check() && state == "WK_MainMenuState") {
            // The save is checked before the slots are filled, because filling moves savedIndex to
            // the slots it writes.
            watchdog_.checkSave();
            fillEmptySlots(dice_);
        }
        if (eventsSent_ % eventsPerReport == 0)
            progress << eventsSent_ << " events, " << eventsByState_.size() << " screens, now " << state << '\n';
    }
    if (driver_.hasLoaded())
        watchdog_.checkSave();
    for (const auto& [state, count] : eventsByState_)
        progress << count << " events in " << state << '\n';
}

std::vector<std::string> Monkey::statesReached() const {
    std::vector<std::string> names;
    names.reserve(eventsByState_.size());
    for (const auto& [state, events] : eventsByState_)
        names.push_back(state);
    return names;
}

void Monkey::sendEvent() {
    struct Kind {
        void (Monkey::*send)();
        double weight;
    };
    // The weights are relative and sum to 93.53, so a tap comes up in roughly 53 of 100 events and
    // a lost renderer in one of about 3,100.
    static constexpr Kind kinds[]{{&Monkey::tap, 50},
                                  {&Monkey::doubleTap, 4},
                                  {&Monkey::drag, 8},
                                  {&Monkey::pinch, 3},
                                  {&Monkey::restOrLiftFinger, 1},
                                  {&Monkey::useMouseButton, 8},
                                  {&Monkey::moveMouse, 5},
                                  {&Monkey::turnWheel, 2},
                                  {&Monkey::pressKey, 4},
                                  {&Monkey::pressBack, 0.5},
                                  {&Monkey::wait, 4},
                                  {&Monkey::stall, 3},
                                  {&Monkey::loseFocus, 1},
                                  {&Monkey::loseRenderer, 0.03}};

    // Neither lasts long, since little else can happen meanwhile.
    if (inBackground_ && dice_.chance(0.5)) {
        inBackground_ = false;
        post(input::Focus{true});
    }
    if (fingerResting_ && dice_.chance(0.2))
        restOrLiftFinger();
    (this->*kinds[dice_.weightedIndex(kinds)].send)();
}

void Monkey::post(input::Event event) {
    driver_.application().post(std::move(event));
}

void Monkey::step(int frames) {
    driver_.application().step(frames);
    takeBackQuit();
}

void Monkey::takeBackQuit() {
    if (!driver_.application().hasExited())
        return;
    driver_.application().cancelExit();
    // Quitting has stopped the game, and a return to the foreground starts it.
    post(input::Focus{false});
    // The second focus event restores what the monkey believes: if it is in the background, the
    // game stays there until sendEvent brings it back.
    post(input::Focus{!inBackground_});
}

void Monkey::hesitate() {
    // Of six equal cases one gives no frame, four give one and one gives two.
    step(dice_.oneOf(std::array{0, 1, 1, 1, 1, 2}));
}

Point Monkey::anywhere() {
    // A held button takes the pointer beyond the window.
    constexpr double margin = 20;
    return dice_.pointIn({-margin, -margin, screen_.width + 2 * margin, screen_.height + 2 * margin});
}

Point Monkey::target() {
    if (!dice_.chance(battleIsRunning(driver_) ? 0.15 : 0.7))
        return anywhere();
    const auto control = controls_.pick(dice_, screen_);
    // Only real searches are reported, since random points would otherwise lengthen or break a run
    // of failures.
    watchdog_.noteSearch(control.has_value());
    return control ? *control : anywhere();
}

void Monkey::tap() {
    driver_.down(0, target());
    hesitate();
    driver_.up(0);
    hesitate();
}

void Monkey::doubleTap() {
    const Point first = target();
    // Both points are chosen before the first tap goes out, so the second may be aimed at a
    // control that the first tap has removed.
    for (const Point point : {first, dice_.chance(0.5) ? first : target()}) {
        driver_.down(0, point);
        driver_.up(0);
        hesitate();
    }
}

void Monkey::drag() {
    const Point from = target();
    const Point to = target();
    driver_.down(0, from);
    for (const double share : {0.1, 0.5, 1.0}) {
        hesitate();
        driver_.move(0, between(from, to, share));
    }
    hesitate();
    driver_.up(0);
}

void Monkey::pinch() {
    const Point first = target();
    driver_.down(0, first);
    hesitate();
    // One time in ten both fingers start on the same point, at a distance of zero.
    driver_.down(1, dice_.chance(0.1) ? first : target());
    for (int moves = dice_.between(0, 3); moves > 0; --moves) {
        hesitate();
        driver_.move(dice_.between(0, 1), anywhere());
    }
    const int firstUp = dice_.between(0, 1);
    for (const int finger : {firstUp, 1 - firstUp}) {
        hesitate();
        driver_.up(finger);
    }
}

void Monkey::restOrLiftFinger() {
    fingerResting_ = !fingerResting_;
    if (fingerResting_)
        driver_.down(restingFinger, target());
    else
        driver_.up(restingFinger);
    hesitate();
}

void Monkey::useMouseButton() {
    using enum input::Button;
    const input::Button button = dice_.oneOf(std::array{left, left, left, right, middle});
    const Point from = target();
    // Half the time the button is released where it was pressed, as a click; otherwise the gesture
    // is a drag.
    const Point to = dice_.chance(0.5) ? from : target();
    post(input::MouseButton{button, true, from});
    hesitate();
    post(input::MouseMove{to});
    hesitate();
    post(input::MouseButton{button, false, to});
}

void Monkey::moveMouse() {
    if (dice_.chance(0.1))
        post(input::MouseLeave{});
    else
        post(input::MouseMove{target()});
    hesitate();
}

void Monkey::turnWheel() {
    post(input::Wheel{dice_.between(-6, 6)});
    hesitate();
}

void Monkey::pressKey() {
    static constexpr std::array texts{
        "a", "Z", " ", "<b>&", "\"\\%{}", "Zoë", "僵尸", "🧟", "a name far too long for any field"};
    if (dice_.chance(0.5))
        post(input::Text{dice_.oneOf(texts)});
    else
        post(dice_.oneOf(std::array{Key::enter, Key::backspace}));
    hesitate();
}

void Monkey::pressBack() {
    post(Key::back);
    hesitate();
}

void Monkey::wait() {
    step(dice_.between(5, 45));
}

void Monkey::stall() {
    // stepLate does not pass through step, so a quit has to be taken back here as well.
    driver_.application().stepLate(dice_.between(50, 1000));
    takeBackQuit();
}

void Monkey::loseFocus() {
    inBackground_ = true;
    post(input::Focus{false});
    hesitate();
}

void Monkey::loseRenderer() {
    post(input::RendererLost{});
    step(1);
    // Ordinary draws are rare, so one is made at once to meet the lost renderer.
    driver_.application().draw();
}

} // namespace drive
