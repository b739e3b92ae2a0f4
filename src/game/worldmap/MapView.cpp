/*
 * Ties a continent's clip to its city records and holds the map helpers that the world and city
 * panels share. One index names a city throughout: its record, its "level" marker and its optional
 * "area" clip. Unlocking writes to the record, and showing the state then reads it.
 */
#include "game/worldmap/MapView.h"

#include "game/core/WK_World.h"
#include "game/core/numbers.h"
#include "game/data/WK_Parser.h"
#include "game/profile/WK_Status.h"
#include "platform/overlay/Clip.h"

namespace game {
namespace {

constexpr double buttonBarDesignHeight = 50;
constexpr double cursorLift = 5;

double keptInView(double position, double length, double room) {
    // With room 1000, a map 1500 long may lie from -500 to 0, and one 600 long is centred at 200.
    // The test also keeps the clamp's lower bound from exceeding its upper one.
    return room >= length ? room / 2 - length / 2 : std::clamp(position, room - length, 0.0);
}

} // namespace

MapView::MapView(overlay::Clip& clip, const WK_WorldMapXML& map) : clip_(clip) {
    for (const ArrayEntry& entry : map.regions)
        cities_.push_back(world().parser->regionsVector.find(entry.text("name")));
}

overlay::Clip& MapView::marker(std::size_t index) const {
    return clip_.clip("level" + std::to_string(index));
}

void MapView::unlockAfter(std::size_t index) const {
    // The last city has no successor, and an empty list ends here too.
    if (index + 1 >= cities_.size())
        return;
    WK_RegionMapXML& next = *cities_[index + 1];
    if (!next.destroyed && next.hidden == 0)
        next.locked = false;
}

void MapView::showState(std::size_t index) const {
    const WK_RegionMapXML& record = *cities_[index];
    marker(index).gotoAndStop(record.destroyed ? "destroyed" : record.completed ? "completed" : "open");
    if (overlay::Clip* area = clip_.find("area" + std::to_string(index)))
        area->gotoAndStop(record.destroyed || record.completed ? "infected" : "healthy");
}

Point keptInView(const overlay::Clip& map, Point wanted, int bottomMargin) {
    return {keptInView(wanted.x, map.width(), WK_World::stageScreenWidth),
            keptInView(wanted.y, map.height(), WK_World::stageScreenHeight - bottomMargin)};
}

int buttonBarHeight() {
    return toInt(buttonBarDesignHeight * WK_World::stageScale);
}

std::shared_ptr<overlay::Clip> addStartCursor(overlay::Clip& map, Point target) {
    if (world().playerStatus->firstTutorial >= 1)
        return nullptr;
    auto cursor = overlay::Clip::create("CursorTouch");
    cursor->setInteractive(false);
    cursor->moveTo({target.x, target.y - cursorLift * WK_World::stageScale});
    // The cursor becomes a child of the map and takes on its scale, so that is divided out. On a
    // map at half the stage scale the cursor's own scale is 2.
    cursor->setScale(WK_World::stageScale / map.scaleX);
    cursor->text("txt").setText("START HERE");
    map.addChild(cursor);
    return cursor;
}

} // namespace game
