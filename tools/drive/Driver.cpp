/*
 * Plays the game frame by frame from outside. Input is posted to the application and handled when
 * frames are stepped: `down`, `move` and `up` merely post, while `tap`, `type` and `key` step as
 * well. `fingers_` records which fingers are down and where, so that impossible gestures are
 * refused before anything is posted. `until` alternates between testing a condition and stepping
 * one frame.
 */
#include "drive/Driver.h"

#include "embeddedAssets.h"
#include "game/Vorul2Start.h"
#include "game/core/WK_GameManager.h"
#include "game/core/WK_GameState.h"
#include "platform/overlay/Stage.h"
#include "platform/overlay/inspection.h"
#include "platform/runtime/assets.h"

#include <fmt/core.h>

namespace drive {
namespace {

namespace input = platform::runtime::input;
namespace overlay = platform::overlay;

// While the stage blocks input, no node counts as reachable.
std::optional<Point> pointOn(overlay::Node& node) {
    if (overlay::stage().inputBlocked)
        return std::nullopt;
    const auto [width, height] = platform::runtime::screenSize();
    return overlay::reachablePoint(node, {0, 0, static_cast<double>(width), static_cast<double>(height)});
}

} // namespace

// The order matters: the application comes first, then the assets, then the game that uses them.
// Destruction runs the other way, so the game goes before the application.
Driver::Driver(const Options& options) : application_(options) {
    platform::assets::mountEmbedded(embeddedAssets());
    game_ = std::make_unique<game::Vorul2Start>();
}

// Defined here because the header merely declares the game's class, and deleting it needs the full
// type.
Driver::~Driver() = default;

// The exit is checked before stepping, so a game that ends during these frames is reported by the
// next call.
void Driver::step(int frames) {
    if (application_.hasExited())
        throw Failure("the game has exited");
    application_.step(frames);
}

void Driver::until(std::string_view wanted, int maxFrames) {
    // The name is compared first. `state` is empty until the game has loaded, so waiting for a
    // real name does not ask for the manager too early.
    const auto arrived = [&] { return state() == wanted && !game::WK_GameManager::getInstance().gateMoving(); };
    until(arrived, wanted, maxFrames);
}

void Driver::until(const std::function<bool()>& done, std::string_view what, int maxFrames) {
    // The condition is tested before the first step, so one that already holds costs no frame.
    // With `maxFrames` 2 it is tested three times, with two steps between.
    for (int frames = 0; !done(); ++frames) {
        if (frames >= maxFrames)
            throw Failure(fmt::format("no {} after {} frames; the state is {}", what, maxFrames, state()));
        step();
    }
}

Point& Driver::heldFinger(int finger) {
    if (!fingers_.contains(finger))
        throw Failure(fmt::format("finger {} is not down", finger));
    return fingers_[finger];
}

void Driver::down(int finger, Point position) {
    if (!fingers_.emplace(finger, position).second)
        throw Failure(fmt::format("finger {} is already down", finger));
    application_.post(input::Finger{finger, input::Action::down, position});
}

void Driver::move(int finger, Point position) {
    heldFinger(finger) = position;
    application_.post(input::Finger{finger, input::Action::move, position});
}

void Driver::up(int finger) {
    // Lifts the finger where it was last put; the entry is erased after its position has been
    // read.
    application_.post(input::Finger{finger, input::Action::up, heldFinger(finger)});
    fingers_.erase(finger);
}

void Driver::tap(Point position) {
    // Takes the lowest free number, so a tap works while others are held: with 0 and 1 down it
    // uses 2.
    int finger = 0;
    while (fingers_.contains(finger))
        ++finger;
    down(finger, position);
    step();
    up(finger);
    // The press itself may have ended the game.
    application_.step();
}

void Driver::press(std::string_view path) {
    const auto point = pointOn(visibleInstance(path));
    if (!point)
        throw Failure(fmt::format("a finger cannot reach {}", path));
    tap(*point);
}

bool Driver::canPress(std::string_view path) const {
    overlay::Node* node = overlay::findInstance(path);
    return node && pointOn(*node);
}

void Driver::type(std::string text) {
    application_.post(input::Text{std::move(text)});
    step();
}

void Driver::key(Key key) {
    application_.post(key);
    step();
}

bool Driver::hasLoaded() const {
    return game_->isRunning();
}

std::string Driver::state() const {
    // The manager must not be touched before the game has loaded.
    if (!hasLoaded())
        return "";
    const auto& current = game::WK_GameManager::getInstance().currentState;
    return current ? std::string(current->className()) : "";
}

overlay::Node& Driver::visibleInstance(std::string_view path) {
    if (overlay::Node* node = overlay::findInstance(path))
        return *node;
    throw Failure(fmt::format("{} is not on screen", path));
}

std::string Driver::text(std::string_view path) const {
    if (const auto* field = dynamic_cast<const overlay::TextField*>(&visibleInstance(path)))
        return field->text();
    throw Failure(fmt::format("{} is not a text field", path));
}

void Driver::shot(const std::string& file) {
    if (!application_.screenshot().savePng(file))
        throw Failure(fmt::format("cannot write {}", file));
}

} // namespace drive
