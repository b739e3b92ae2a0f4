/*
 * Describes the running game as JSON. The profile and the units are read from the game's world, so
 * `dump` leaves them empty until the driver says it has loaded; the overlay is listed in either
 * case.
 */
#include "drive/dump.h"

#include "drive/Driver.h"
#include "drive/aim.h"
#include "game/core/WK_World.h"
#include "game/profile/WK_Status.h"
#include "game/units/WK_Character.h"
#include "platform/overlay/Clip.h"
#include "platform/overlay/inspection.h"

#include <nlohmann/json.hpp>

namespace drive {
namespace {

using Json = nlohmann::ordered_json;
namespace overlay = platform::overlay;

Json describeProfile() {
    Json profile = Json::object();
    // Each field holds a pointer to one of several types. Numbers, booleans and strings are
    // written under the field's name; fields of other types are left out, and `if constexpr` keeps
    // the conversion from being compiled for them.
    for (const game::Field& field : game::world().playerStatus->fields())
        std::visit(
            [&]<class Value>(const Value* value) {
                if constexpr (std::is_arithmetic_v<Value> || std::is_same_v<Value, std::string>)
                    profile[std::string(field.name)] = *value;
            },
            field.value);
    return profile;
}

Json describeUnits() {
    const game::WK_World& world = game::world();
    Json units = Json::array();
    // Units come out list by list in this order, so their place in the array is no lasting
    // identity.
    for (const auto* list : {&world.unitListPlayer, &world.unitListEnemy, &world.unitListNeutral, &world.critterList})
        for (const auto& unit : *list) {
            // Converted to window pixels, the same units that `Driver::tap` takes.
            const Point place = toWindow(unit->position);
            units.push_back({{"name", unit->name},
                             {"side", static_cast<int>(unit->ownedBy)},
                             {"x", place.x},
                             {"y", place.y},
                             {"health", unit->health}});
        }
    return units;
}

Json describeOverlay() {
    Json instances = Json::array();
    for (const auto& [path, node] : overlay::visibleInstances()) {
        const platform::Rect box = node->globalBounds();
        // Every instance gets the same keys: one that is no clip reports frame 1, and one that is
        // no text field an empty text.
        const auto* clip = dynamic_cast<const overlay::Clip*>(node);
        const auto* field = dynamic_cast<const overlay::TextField*>(node);
        instances.push_back({{"path", path},
                             {"x", box.x},
                             {"y", box.y},
                             {"w", box.width},
                             {"h", box.height},
                             {"frame", clip ? clip->currentFrame() : 1},
                             {"text", field ? field->text() : ""}});
    }
    return instances;
}

} // namespace

Json dump(const Driver& driver) {
    const bool loaded = driver.hasLoaded();
    // The conditional evaluates just the chosen side, so the world is not touched before loading.
    return {{"state", driver.state()},
            {"profile", loaded ? describeProfile() : Json::object()},
            {"units", loaded ? describeUnits() : Json::array()},
            {"overlay", describeOverlay()}};
}

} // namespace drive
