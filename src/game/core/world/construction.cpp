/*
 * Builds the single world object and the tree of display layers that it draws on. The constructor
 * runs in a fixed order: overlay and textures, then the layers, then the touch listeners that
 * connect to those layers, and last the tooltip. All the map layers hang under layerInGame, so
 * moving or scaling that one node carries them together. The listeners keep the latest touch
 * points in the world's fields for other code to read.
 */
#include "game/core/WK_World.h"

#include "game/core/WK_GameState.h"
#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_TextureManager.h"
#include "game/core/WK_ToolTip.h"
#include "game/data/WK_CharacterRace.h"
#include "platform/display/Image.h"
#include "platform/runtime/runtime.h"

namespace game {
namespace {

// The parent appends the layer, so the order of the calls in initLayers fixes the order of the
// children, with the background first.
template <class Layer>
std::shared_ptr<Layer> addLayer(display::Node& parent, bool touchable = false) {
    auto layer = std::make_shared<Layer>();
    layer->touchable = touchable;
    parent.addChild(layer);
    return layer;
}

} // namespace

// The kind is copied so that it can be read after the state is gone; the weak pointer does not
// keep the state alive. The state must already be owned by a shared_ptr, or weak_from_this gives
// an empty pointer.
StateRef::StateRef(WK_GameState& state) : kind_(state.kind()), state_(state.weak_from_this()) {}

WK_World& WK_World::getInstance() {
    // Never deleted, so no destructor of the world runs at exit, when other statics may already be
    // gone. Nothing that the constructor calls may come back to getInstance, because re-entering
    // the initialisation of a local static is undefined.
    static WK_World& instance = *new WK_World;
    return instance;
}

WK_World::WK_World() : playerRace(WK_CharacterRace::UNDEAD) {
    WK_NativeOverlay::init();
    WK_TextureManager::initTexture();
    initLayers();
    initMouseListeners();
    // layerMouse is dereferenced here, so the overlay must be set up by now.
    toolTip = std::make_shared<WK_ToolTip>(*WK_NativeOverlay::layerMouse);
}

void WK_World::initLayers() {
    layerRoot = std::make_shared<display::Node>();
    layerInGame = addLayer<display::Node>(*layerRoot, true);
    layerBitmapBackground = addLayer<display::Image>(*layerInGame, true);
    layerBitmapBackground->blending = false;
    layerBehindDynamicObjects = addLayer<display::Node>(*layerInGame);
    layerDynamicObjects = addLayer<display::Node>(*layerInGame);
    layerBitmapForeground = addLayer<display::Image>(*layerInGame);
    layerVisualEffect = addLayer<display::Node>(*layerInGame);
    layerBehindFrontMenu = addLayer<display::Node>(*layerInGame);
}

// Only the first touch on a layer counts, and an event without one leaves the last point as it
// was. The in-game point is converted to that layer's own coordinates, while the root point is the
// position as the touch reports it.
void WK_World::initMouseListeners() {
    listeners_ += layerInGame->onTouch.connect([this](const display::TouchEvent& event) {
        if (const auto touches = event.touchesOn(*layerInGame); !touches.empty())
            layerInGameMousePoint = touches.front().locationIn(*layerInGame);
    });
    listeners_ += layerRoot->onTouch.connect([this](const display::TouchEvent& event) {
        if (const auto touches = event.touchesOn(*layerRoot); !touches.empty())
            layerRootMousePoint = touches.front().position;
    });
}

// The match is exact, and an unknown key gives an empty view. The result points into string
// literals, so it may be kept.
std::string_view WK_World::iconClass(std::string_view key) {
    static constexpr std::pair<std::string_view, std::string_view> arrayOfIcons[] = {
        {"heart", "IconHeart"},     {"hero", "IconHero"},       {"time", "IconTime"},           {"food", "IconFood"},
        {"coin", "IconCoin"},       {"berserk", "IconBerserk"}, {"armor", "IconArmor"},         {"range", "IconRange"},
        {"speed", "IconSpeed"},     {"attack", "IconAttack"},   {"hourglass", "IconHourglass"}, {"stun", "IconStun"},
        {"general", "IconConfuse"}, {"skull", "IconSkull"},     {"resurrect", "IconResurrect"}, {"soul", "IconSoul"},
    };
    for (const auto& [iconKey, clipClass] : arrayOfIcons)
        if (iconKey == key)
            return clipClass;
    return {};
}

// Reads the date on each call, with months counted from 1; playMenuSound uses it to choose its
// song.
bool WK_World::isDecember() {
    return runtime::today().month == 12;
}

} // namespace game
