#pragma once

#include "game/core/aliases.h"

namespace pugi {
class xml_document;
}

namespace game {

/// Brings the game up on a fitted screen. The entry keeps the only one until the end.
class Vorul2Core {
public:
    /// Builds the world, loads all data, installs the first screen and starts the frame loop. It runs once.
    void startUp();

private:
    void initRateBox();
    /// Stores the entries of the news file, then runs the loader.
    static void processWeb(const pugi::xml_document& xml);

    Handle onActivate_;
};

} // namespace game
