#pragma once

namespace game {

/// Brings the game up on a fitted screen.
class Vorul2Core {
public:
    /// Builds the world, loads all data, installs the first screen and starts the frame loop. It runs once.
    static void startUp();
};

} // namespace game
