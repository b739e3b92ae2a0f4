/*
 * Shows the continents of the player's race and opens the one that is pressed. Setting up goes
 * through the maps in order, bringing each one's cities up to date before deciding whether the
 * continent itself is open. Afterwards the panel alternates between hide(), which acts at once,
 * and show(), which takes presses only after its fade.
 */
#include "game/worldmap/WK_WorldMapMenuBar.h"

#include "game/core/WK_World.h"
#include "game/core/numbers.h"
#include "game/data/WK_Parser.h"
#include "game/worldmap/MapView.h"
#include "game/worldmap/WK_WorldMapState.h"
#include "platform/overlay/Clip.h"
#include "platform/tween/tween.h"

namespace game {
namespace {

constexpr double fadeSeconds = 0.5;

/// Only the city panel unlocks a map's first city, so here its marker shows while it is still locked.
void initRegion(const MapView& view) {
    for (std::size_t index = 0; index < view.cityCount(); ++index) {
        const WK_RegionMapXML& city = *view.city(index);
        // The records are shared with the city panel, so an unlock made here is seen there as
        // well. It also takes effect within this loop, as the next city is looked at afterwards.
        if (city.completed && !city.destroyed)
            view.unlockAfter(index);
        view.showState(index);
        view.marker(index).visible =
            city.destroyed || city.completed || !city.locked || (index == 0 && city.hidden == 0);
    }
}

} // namespace

WK_WorldMapMenuBar::WK_WorldMapMenuBar(WK_WorldMapState& currentState)
    : currentState_(currentState), mapVector_(world().getMapList(world().playerRace)) {}

void WK_WorldMapMenuBar::init() {
    WK_MenuBar::init();
    initMaps();
    // The wanted position is the origin: a map larger than the room stays at 0, a smaller one is
    // centred.
    clip2->moveTo(keptInView(*clip2, {}, toInt(buttonBarHeight() + WK_World::stageOffsetY)));
    const Rect first = mapClip(0).bounds();
    cursorTouch_ = addStartCursor(*clip2, {first.x + first.width / 2, first.y + first.height / 2});
}

void WK_WorldMapMenuBar::initClip() {
    clip2 = overlay::Clip::create(WK_Parser::worldMapClass.at(world().playerRace));
    clip2->setScale(WK_World::stageScale / 2);
}

void WK_WorldMapMenuBar::initListeners() {
    for (std::size_t index = 0; index < mapVector_.size(); ++index) {
        overlay::Clip& map = mapClip(index);
        listeners += map.onPress.connect([this, index](auto&) { open(index); });
        listeners += map.onLeave.connect([&map](auto&) { map.gotoAndStop("normal"); });
    }
}

void WK_WorldMapMenuBar::initMaps() {
    for (std::size_t index = 0; index < mapVector_.size(); ++index) {
        WK_WorldMapXML& map = *mapVector_[index];
        initRegion(MapView(mapClip(index), map));
        // A continent opens if it is the first, is marked as visible from the start, or follows
        // one that is destroyed. The flag is only cleared here, so a continent that is already
        // open stays open.
        if (index == 0 || map.alwaysVisible != 0 || mapVector_[index - 1]->destroyed)
            map.locked = false;
        mapClip(index).visible = !map.locked;
    }
}

void WK_WorldMapMenuBar::open(std::size_t index) {
    if (isHidden)
        return;
    // The frame goes back to "normal" when the pointer leaves the continent.
    mapClip(index).gotoAndStop("pressed");
    // The world's current map is set before the city panel is built, so the two agree by the time
    // that panel opens.
    world().currentMapName = mapVector_[index]->name;
    world().currentWorldMapXML = mapVector_[index];
    currentState_.showRegionBar(mapVector_[index]);
}

void WK_WorldMapMenuBar::show() {
    clip2->visible = true;
    clip2->alpha = 0;
    fade_ = tween::to(clip2, fadeSeconds, {.alpha = 1}, tween::Ease::quartOut, [this] {
        // Presses are let through only now, so a continent cannot be opened while the map is still
        // fading in.
        isHidden = false;
        clip2->setInteractive(true);
        if (cursorTouch_)
            cursorTouch_->visible = true;
    });
}

void WK_WorldMapMenuBar::hide() {
    // The end of a fade still under way would make the hidden map interactive again and bring back
    // its cursor.
    fade_.cancel();
    clip2->setInteractive(false);
    clip2->visible = false;
    if (cursorTouch_)
        cursorTouch_->visible = false;
}

overlay::Clip& WK_WorldMapMenuBar::mapClip(std::size_t index) const {
    return clip2->clip("map" + std::to_string(index));
}

} // namespace game
