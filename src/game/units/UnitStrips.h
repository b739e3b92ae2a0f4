#pragma once

#include "game/core/aliases.h"
#include "game/units/Heading.h"

#include <array>
#include <memory>

namespace platform::display {
class Node;
class Strip;
} // namespace platform::display

namespace game {

struct WK_CharXML;

/// A unit's pictures: a frame strip each for north, south and west, made when first needed, of which one shows.
class UnitStrips {
public:
    /// Shows that frame, counted from 1, of the strip for the heading.
    void draw(display::Node& layer, const WK_CharXML& record, int frameNum, Heading heading);
    /// Halves the strips' height over the ground, so that a hurled body spins about its middle.
    void centreForFlight();
    /// Stamps the last frame of the death into the level picture, for a body lying at `position`.
    void stampCorpse(Point position);
    /// Takes the strips off the screen; they are made anew when next drawn.
    void clear();

private:
    std::shared_ptr<display::Strip> createStrip(const WK_CharXML& record, Heading view);
    double westOffset(const display::Strip& strip, const WK_CharXML& record) const;
    void mirrorWestStrip(display::Strip& strip, const WK_CharXML& record, bool mirrored) const;

    /// North, south, west.
    std::array<std::shared_ptr<display::Strip>, 3> strips_;
    /// The strip that was last given a frame.
    std::shared_ptr<display::Strip> entityBitmap;
    int currentFrame = -1;
    int firstWestWidth = 0;
    int SYoffset = 0;
};

} // namespace game
