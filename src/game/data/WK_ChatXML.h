#pragma once

#include "game/data/Field.h"

namespace game {

/// The lines of a unit's speech balloons for each occasion, each under the key "text".
struct WK_ChatXML {
    std::string name;
    ArrayList normal;
    ArrayList gotHit;
    ArrayList die;
    ArrayList attack;
    ArrayList special;
    /// These entries may also give "sfx" and "chatTime".
    ArrayList summon;
    ArrayList panic;

    Fields fields();
};

} // namespace game
