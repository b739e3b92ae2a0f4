#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

/// A small level for a test, written as a TMX file and built by the real level builder.
struct FixtureLevel {
    using Properties = std::vector<std::pair<std::string, std::string>>;

    struct Object {
        /// The name of a building record.
        std::string name;
        std::string type = "enemy";
        int column = 0;
        int row = 0;
        Properties properties;
    };

    /// One character a tile: `.` ground, `#` wall, `~` ground of cost 10, `S` ground with a human spawn point.
    std::vector<std::string> rows = std::vector<std::string>(9, std::string(16, '.'));
    Properties properties;
    /// Squad names with their totals.
    Properties squads;
    std::vector<Object> objects;

    std::string tmx() const;
    /// Tears down the world's level and builds this one in its place. The loader must have run.
    void build() const;
    /// Registers a TMX text with the loader, together with the tileset picture that `tmx` names.
    static void install(const std::string& name, const std::string& tmx);
};

} // namespace game
