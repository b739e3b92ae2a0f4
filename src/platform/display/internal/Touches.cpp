/*
 * Gathers input into one record per finger and sends the records out together. Adding and hovering
 * only record, while flushing copies the fingers into an event, readies the list for the next
 * round and then dispatches. The event climbs from each target to the root. A finger's second
 * change forces a flush unless both are moves, so listeners miss no phase.
 */
#include "platform/display/internal/Touches.h"

#include "platform/display/Stage.h"

namespace platform::display::internal {
namespace {

using runtime::input::Action;

Point onStage(Point screen) {
    const Rect viewport = stage().viewport();
    return {screen.x - viewport.x, screen.y - viewport.y};
}

std::shared_ptr<Node> targetAt(Point point) {
    // A point outside the viewport, or over nothing touchable, falls to the stage itself, so there
    // is always a target.
    const Rect area{0, 0, stage().stageWidth(), stage().stageHeight()};
    Node* node = area.contains(point) ? stage().hitTest(point) : nullptr;
    return (node ? *node : stage()).shared_from_this();
}

/// The route is fixed before any listener runs, so listeners may rearrange the tree.
void dispatch(const TouchEvent& event) {
    if (!stage().isStarted())
        return;
    // Shared pointers keep the nodes alive even if a listener removes them from the tree.
    std::vector<std::shared_ptr<Node>> route;
    for (const Touch& touch : event.touches) {
        if (touch.phase == TouchPhase::stationary)
            continue;
        for (Node* node = touch.target.get(); node; node = node->parent()) {
            auto shared = node->shared_from_this();
            // Moving a repeated node to the end keeps it single and behind all its descendants.
            // For fingers on A and B, both children of P, the route goes from A, P to A, B, P.
            std::erase(route, shared);
            route.push_back(std::move(shared));
        }
    }
    for (const auto& node : route)
        node->onTouch.emit(event);
}

} // namespace

Touch* Touches::find(int id) {
    const auto touch = std::ranges::find(fingers_, id, &Touch::id);
    return touch == fingers_.end() ? nullptr : &*touch;
}

void Touches::add(const runtime::input::Finger& finger, Point aim) {
    if (const Touch* touch = find(finger.id); touch && touch->phase != TouchPhase::stationary) {
        const bool merges = touch->phase == TouchPhase::moved && finger.action == Action::move;
        if (!merges)
            flush();
    }
    const Point position = onStage(finger.position);
    // Looked up again, because the flush may have removed the finger or shifted the list.
    if (Touch* touch = find(finger.id)) {
        touch->phase = finger.action == Action::up ? TouchPhase::ended : TouchPhase::moved;
        touch->position = position;
    } else if (finger.action == Action::down) {
        hover_.reset();
        fingers_.push_back({finger.id, TouchPhase::began, position, position, targetAt(onStage(aim))});
    }
}

void Touches::hover(Point position) {
    // Also true when the list is empty.
    if (std::ranges::all_of(fingers_, [](const Touch& touch) { return touch.phase == TouchPhase::ended; }))
        hover_ = onStage(position);
}

void Touches::flush() {
    // The event owns a copy, so the list can be made ready before any listener runs.
    const TouchEvent event{fingers_};
    std::erase_if(fingers_, [](const Touch& touch) { return touch.phase == TouchPhase::ended; });
    for (Touch& touch : fingers_) {
        touch.phase = TouchPhase::stationary;
        // Changed only here, so after merged moves it still holds the position of the last event.
        touch.previousPosition = touch.position;
    }
    dispatch(event);
    // The hover is cleared before it is sent, and its target is sought in the tree as the first
    // dispatch left it.
    if (const auto point = std::exchange(hover_, std::nullopt))
        dispatch({{{0, TouchPhase::hover, *point, *point, targetAt(*point)}}});
}

void Touches::flushUnlessMoving() {
    const auto moving = [](const Touch& touch) {
        return touch.phase == TouchPhase::moved || touch.phase == TouchPhase::stationary;
    };
    // Without fingers this holds as well, so a hover alone keeps waiting for flush().
    if (!std::ranges::all_of(fingers_, moving))
        flush();
}

} // namespace platform::display::internal
