/*
 * Runs the map of one continent from its slide in to its slide out. The clip and its view are made
 * first, since the listeners, the unlocking and the slide all reach the markers through that view.
 * Presses open the objective panel, drags move the map within the screen, and hiding ends in a
 * callback that returns control to the owning screen and then tears this panel down.
 */
#include "game/worldmap/WK_RegionMenuBar.h"

#include "game/core/WK_World.h"
#include "game/data/WK_RegionMapXML.h"
#include "game/data/WK_WorldMapXML.h"
#include "game/play/WK_ObjectiveBar.h"
#include "game/worldmap/WK_WorldMapState.h"
#include "platform/overlay/Stage.h"
#include "platform/tween/tween.h"

namespace game {
namespace {

constexpr double slideSeconds = 0.5;
constexpr overlay::Glow pressedGlow{.colour = 0xFFFFFF, .alpha = 1, .blur = 6, .strength = 5};

} // namespace

WK_RegionMenuBar::WK_RegionMenuBar(WK_WorldMapState& currentState, std::shared_ptr<WK_WorldMapXML> worldXML)
    : currentState_(currentState), worldXML_(std::move(worldXML)) {}

void WK_RegionMenuBar::init() {
    WK_MenuBar::init();
    initMaps();
    cursorTouch_ = addStartCursor(*clip2, view_->marker(0).position());
}

void WK_RegionMenuBar::initClip() {
    clip2 = overlay::Clip::create(worldXML_->mapClass);
    clip2->setScale(WK_World::stageScale);
    // It starts centred just above the screen, from where show() slides it down.
    clip2->moveTo({(WK_World::stageScreenWidth - clip2->width()) / 2, -clip2->height()});
    view_.emplace(*clip2, *worldXML_);
}

void WK_RegionMenuBar::initListeners() {
    for (std::size_t index = 0; index < view_->cityCount(); ++index) {
        overlay::Clip& marker = view_->marker(index);
        listeners += marker.onPress.connect([this, index](auto&) { pressMarker(index); });
        listeners += marker.onLeave.connect([this, index](auto&) { restoreMarker(index); });
    }
    listeners += overlay::stage().onPress.connect([this](const overlay::PointerEvent& event) {
        if (!isHidden)
            prevMousePos_ = event.position;
    });
    listeners +=
        overlay::stage().onMove.connect([this](const overlay::PointerEvent& event) { dragTo(event.position); });
    listeners += overlay::stage().onRelease.connect([this](auto&) { prevMousePos_.reset(); });
}

// Walks the cities in order, because a completed one unlocks its successor just before the loop
// reaches it. With 0 and 1 completed and 2 locked but neither hidden nor destroyed, city 1 opens
// 2, which then becomes `highestIndex_`. If every city is completed, the index stays 0.
void WK_RegionMenuBar::initMaps() {
    view_->city(0)->locked = false;
    for (std::size_t index = 0; index < view_->cityCount(); ++index) {
        const WK_RegionMapXML& city = *view_->city(index);
        if (city.completed)
            view_->unlockAfter(index);
        else if (!city.locked)
            highestIndex_ = index;
        view_->showState(index);
        view_->marker(index).visible = !city.locked;
    }
}

void WK_RegionMenuBar::show() {
    const overlay::Clip& next = view_->marker(highestIndex_);
    // The marker's centre is in the map's own units, so it is scaled before being subtracted. On a
    // screen 1000 wide at scale 2, a marker at x 300 and 40 wide gives 500 - 320 * 2 = -140.
    const Point centred{WK_World::stageScreenWidth / 2.0 - (next.x + next.width() / 2) * clip2->scaleX,
                        WK_World::stageScreenHeight / 2.0 - (next.y + next.height() / 2) * clip2->scaleY};
    const Point target = keptInView(*clip2, centred, buttonBarHeight());
    slide_ = tween::to(clip2, slideSeconds, {.x = target.x, .y = target.y}, tween::Ease::circInOut);
}

void WK_RegionMenuBar::hide() {
    hideObjectiveBar();
    clip2->setInteractive(false);
    if (cursorTouch_)
        cursorTouch_->visible = false;
    slide_ = tween::to(clip2, slideSeconds, {.y = -clip2->height(), .alpha = 0}, tween::Ease::circInOut, [this] {
        // showWorldBar() drops the screen's pointer to this panel, which could be the last one.
        // This copy keeps the object alive until destroy() has returned.
        const auto keepAlive = shared_from_this();
        currentState_.showWorldBar();
        destroy();
    });
}

void WK_RegionMenuBar::destroy() {
    WK_MenuBar::destroy();
    // The member is emptied before the panel is destroyed, so a second call finds nothing left to
    // do.
    if (const auto bar = std::exchange(objectiveBar, nullptr))
        bar->destroy();
}

void WK_RegionMenuBar::hideObjectiveBar() const {
    if (objectiveBar)
        objectiveBar->hide();
}

void WK_RegionMenuBar::pressMarker(std::size_t index) {
    if (isHidden)
        return;
    const auto& city = view_->city(index);
    // A destroyed city keeps its frame and gets no glow, but its description still opens.
    if (!city->destroyed) {
        view_->marker(index).filters.glow = pressedGlow;
        view_->marker(index).gotoAndStop("pressed");
    }
    madeOnce(objectiveBar).showDescription(city);
}

void WK_RegionMenuBar::restoreMarker(std::size_t index) const {
    // Undoes both marks of a press: the glow here, and the "pressed" frame by going back to the
    // frame of the city's state.
    view_->marker(index).filters = {};
    view_->showState(index);
}

void WK_RegionMenuBar::dragTo(Point pointer) {
    if (isHidden || !prevMousePos_)
        return;
    // The map moves by the pointer's step since the last event, not by its distance from the
    // press.
    const Point wanted{clip2->x + pointer.x - prevMousePos_->x, clip2->y + pointer.y - prevMousePos_->y};
    clip2->moveTo(keptInView(*clip2, wanted, buttonBarHeight()));
    // Stored even when the map was held at an edge, so it follows at once when the pointer turns
    // back.
    prevMousePos_ = pointer;
}

} // namespace game
