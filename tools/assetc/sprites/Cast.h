#pragma once

#include "assetc/Palette.h"

#include <array>

namespace assetc {

enum class View { south, west, north, east };

/// Where a part is fixed to a figure.
enum class Joint { back, body, head, hand, offhand };

/// A piece of a character: grids of letters, one for each of the south, west and north views.
struct Part {
    Joint joint = Joint::body;
    /// A held part's grip within its grid. Other parts are centred, with their top row `y` below the neck.
    int x = 0;
    int y = 0;
    std::array<std::vector<std::string>, 3> grids;
    const SourceLine* source = nullptr;
};

/// The build of a figure, in pixels.
struct Rig {
    struct Limbs {
        int length = 0;
        int thickness = 0;
        /// From the figure's middle to the limb's.
        int spread = 0;
    };
    Limbs legs;
    Limbs arms;
    int torsoHeight = 0;
    int shadowWidth = 0;
    std::vector<std::string> parts;
};

/// A displacement as the figure itself sees it, so that one pose serves every view.
struct Reach {
    int out = 0;
    int down = 0;
    int forward = 0;
};

/// One frame of a movement. Hands are measured from the shoulders, for an arm of `standardArm` pixels.
struct Pose {
    static constexpr int standardArm = 4;

    Reach body;
    Reach head;
    std::array<Reach, 2> hands{{{0, standardArm, 0}, {0, standardArm, 0}}};
    std::array<Reach, 2> feet;
    /// Clockwise degrees by which the held part is turned, for each view.
    std::array<int, 3> tilt{};
    /// Clockwise degrees by which the whole figure has fallen or rolled.
    int tip = 0;
    int jump = 0;
    /// Steps by which every colour is darker, so that bodies recede behind the living.
    int dim = 0;
    /// Chooses the variants of parts, such as "face.scared".
    std::string mood;
    /// Shows the muzzle flashes and trails that are drawn into held parts.
    bool fire = false;
    /// The main hand has thrown or dropped what it held.
    bool emptyHanded = false;
    /// Shown from this side in every strip.
    std::optional<View> view;
};

struct Character {
    std::string name;
    Rig rig;
    /// One pose for each frame of a strip.
    std::vector<Pose> poses;
    std::vector<std::string> parts;
    /// What each letter of a grid stands for.
    std::map<char, Colour> colours;
    const SourceLine* source = nullptr;
};

/// The characters of the sprite sources with the parts that they wear. It points into the lines it was read from.
struct Cast {
    std::map<std::string, Part> parts;
    std::vector<Character> characters;
};

/// Whether `readCast` reads a line that begins with this word.
bool isCastKeyword(std::string_view word);
Cast readCast(const std::vector<SourceLine>& lines, const Palette& palette);

} // namespace assetc
