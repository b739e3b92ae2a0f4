/*
 * Draws a unit by showing one of up to three frame strips and hiding the others. `draw` picks the
 * strip for the heading, makes it if it is missing, and sets its frame; east borrows the west
 * strip and flips it. Sizes noted while strips are made place the west strip later. The strip that
 * last got a frame is also the one stamped as the corpse.
 */
#include "game/units/UnitStrips.h"

#include "game/core/WK_TextureDataArray.h"
#include "game/core/WK_World.h"
#include "game/core/numbers.h"
#include "game/data/WK_CharXML.h"
#include "platform/display/Strip.h"

namespace game {

namespace {

constexpr int corpseFrame = 27;

std::shared_ptr<display::Strip> stripOf(const std::string& frames) {
    return std::make_shared<display::Strip>(WK_TextureDataArray::getFrames(frames));
}

double halfWidth(const display::Texture& frame, const WK_CharXML& record) {
    // A width in the record overrides the texture's: 60 at a scale of 1.5 gives 45.
    const double width = record.bitmapDataWidth > 0 ? record.bitmapDataWidth : frame.fullWidth();
    return width / 2 * record.scale;
}

} // namespace

void UnitStrips::draw(display::Node& layer, const WK_CharXML& record, int frameNum, Heading heading) {
    const Heading view = heading == Heading::east ? Heading::west : heading;
    auto& strip = strips_[static_cast<std::size_t>(view)];
    if (!strip) {
        strip = createStrip(record, view);
        layer.addChild(strip);
    }
    if (view == Heading::west)
        mirrorWestStrip(*strip, record, heading == Heading::east);

    for (const auto& other : strips_) {
        if (other && other != strip && other->visible) {
            other->visible = false;
            other->stop();
        }
    }
    strip->visible = true;
    if (frameNum != currentFrame) {
        // Callers count frames from 1, the strip from 0.
        strip->setCurrentFrame(frameNum - 1);
        entityBitmap = strip;
        currentFrame = frameNum;
    }
}

/// The record's scale moves the pictures but does not resize them.
std::shared_ptr<display::Strip> UnitStrips::createStrip(const WK_CharXML& record, Heading view) {
    if (view == Heading::north) {
        auto strip = stripOf(record.imageNClass);
        strip->x = -halfWidth(strip->texture(), record) + record.xOffsetN;
        strip->y = -strip->texture().fullHeight() * 0.9 * record.scale;
        return strip;
    }
    if (view == Heading::south) {
        auto strip = stripOf(record.imageSClass);
        strip->x = -halfWidth(strip->texture(), record) + record.xOffsetS;
        strip->y = -strip->texture().height() * 1.1 * record.scale;
        SYoffset = toInt(-strip->y);
        return strip;
    }
    auto strip = stripOf(record.imageWClass);
    // Has to be noted before `westOffset` runs, which subtracts it.
    firstWestWidth = toInt(strip->texture().width());
    strip->x = westOffset(*strip, record);
    // The height noted when the south strip was made; 0 until then.
    strip->y = -SYoffset;
    return strip;
}

double UnitStrips::westOffset(const display::Strip& strip, const WK_CharXML& record) const {
    const double width = strip.texture().fullWidth();
    // With a full width of 80, a first width of 50 and a scale of 1, the reach is 30 if the record
    // has a width, else 40.
    const double reach = record.bitmapDataWidth > 0 ? width - firstWestWidth : width / 2;
    return -reach * record.scale + record.xOffsetW;
}

void UnitStrips::mirrorWestStrip(display::Strip& strip, const WK_CharXML& record, bool mirrored) const {
    const double sign = mirrored ? -1 : 1;
    if (strip.scaleX == sign)
        return;
    // Flipping turns the picture about its own origin, so the offset changes sign as well: -26
    // becomes 26.
    strip.scaleX = sign;
    strip.x = sign * westOffset(strip, record);
}

void UnitStrips::centreForFlight() {
    // Each call halves again, so one flight takes one call.
    for (const auto& strip : strips_)
        if (strip)
            strip->y /= 2;
}

void UnitStrips::stampCorpse(Point position) {
    if (!entityBitmap)
        return;
    entityBitmap->setCurrentFrame(corpseFrame - 1);
    // The strip's own offset from the unit's feet stays in the sum. The position is added to the
    // strip itself, so a second stamp would land elsewhere.
    entityBitmap->x += position.x;
    entityBitmap->y += position.y;
    world().drawToBackground(*entityBitmap);
}

// Also forgets the last frame and the noted sizes, so strips made for another record start afresh.
void UnitStrips::clear() {
    for (const auto& strip : strips_)
        if (strip)
            strip->removeFromParent();
    *this = {};
}

} // namespace game
