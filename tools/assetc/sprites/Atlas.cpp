/*
 * Trims and checks frames, then packs them into one sheet with a list of where each lies. Packing
 * collects the distinct pictures, chooses a width, places the boxes in rows, and then draws and
 * compresses each picture. The list is written last because it needs the positions and stream
 * ranges found before. The table of places points into the frame sets, so these must stay put
 * meanwhile.
 */
#include "assetc/sprites/Atlas.h"

#include "platform/runtime/inflate.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace assetc {
namespace {

/// Keeps a neighbour from bleeding in when a frame is drawn smoothed.
constexpr int gap = 1;

struct Place : Area {
    /// Of the frame's stream in the atlas's pixels.
    std::size_t start = 0;
    std::size_t size = 0;
};

// Compares the pictures rather than their addresses, so equal frames of different sets share one
// Place.
struct ByPixels {
    bool operator()(const Picture* a, const Picture* b) const { return *a < *b; }
};
using Places = std::map<const Picture*, Place, ByPixels>;

// Aims at a square sheet: the side of a square with the area of all boxes and their gaps, but
// never less than the widest box. Four 9x9 frames take 4 * 10 * 10 = 400, so the width is 20.
int atlasWidth(const Places& places) {
    double area = 0;
    int widest = 1;
    for (const auto& [picture, box] : places) {
        area += (box.width + gap) * (box.height + gap);
        widest = std::max(widest, box.width);
    }
    return std::max(widest, static_cast<int>(std::ceil(std::sqrt(area))));
}

/// Fills rows with the tallest pictures first, and gives the height used.
int placeInRows(Places& places, int width) {
    std::vector<Area*> boxes;
    for (auto& [picture, box] : places)
        boxes.push_back(&box);
    // Stable, so boxes of equal height keep the order of the map.
    std::ranges::stable_sort(boxes, std::greater{}, &Area::height);

    int x = 0;
    int y = 0;
    // Starts at 1 so that the sheet has a height even without frames.
    int bottom = 1;
    for (Area* box : boxes) {
        // With width 20 and 9x9 boxes, two fit at x 0 and 10; the third would end at 29, so it
        // starts a row at y 10.
        if (x + box->width > width) {
            x = 0;
            y = bottom + gap;
        }
        box->x = x;
        box->y = y;
        x += box->width + gap;
        bottom = std::max(bottom, y + box->height);
    }
    return bottom;
}

std::string frameList(const std::vector<FrameSet>& sets, const Places& places) {
    std::string xml = "<atlas>\n";
    for (const FrameSet& set : sets) {
        int number = 0;
        for (const Frame& frame : set.frames) {
            // Finds the shared place even if the key is the address of another, equal picture.
            const Place& box = places.at(&frame.picture);
            xml += fmt::format(R"(<frame name="{}{:04}" x="{}" y="{}" width="{}" height="{}" )"
                               R"(offsetX="{}" offsetY="{}" fullWidth="{}" fullHeight="{}" start="{}" size="{}"/>)"
                               "\n",
                               set.name, ++number, box.x, box.y, box.width, box.height, frame.offsetX, frame.offsetY,
                               set.fullWidth, set.fullHeight, box.start, box.size);
        }
    }
    return xml + "</atlas>\n";
}

} // namespace

Area paintedBox(const Picture& picture, Area full) {
    // These limits lie outside the picture, so the first painted pixel replaces them all, and a
    // negative `right` afterwards means that none was found.
    int left = picture.width();
    int top = picture.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.at(x, y).a == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = y;
        }
    }
    return right < 0 ? Area{full.x, full.y, 1, 1} : Area{left, top, right - left + 1, bottom - top + 1};
}

Frame cutFrame(const Picture& canvas, Area kept, Area full) {
    // Where `kept` starts at x 12 and `full` at 16, the offset is -4.
    return {canvas.cropped(kept.x, kept.y, kept.width, kept.height), kept.x - full.x, kept.y - full.y};
}

void checkNames(const std::vector<FrameSet>& sets) {
    for (const FrameSet& set : sets)
        for (const FrameSet& other : sets)
            if (&set != &other && other.name.starts_with(set.name))
                other.source->fail(fmt::format(R"(looking up "{}" would also find "{}")", set.name, other.name));
}

void checkCharactersDiffer(const std::vector<FrameSet>& sets) {
    std::map<Picture, const FrameSet*> owners;
    for (const FrameSet& set : sets) {
        if (set.source->word(0) != "character")
            continue;
        for (const Frame& frame : set.frames) {
            // The first set to show a picture owns it. Sets from the same source line may share
            // frames.
            const FrameSet& owner = *owners.try_emplace(frame.picture, &set).first->second;
            if (owner.source != set.source)
                set.source->fail(fmt::format(R"("{}" has a frame of "{}")", set.name, owner.name));
        }
    }
}

Atlas packAtlas(const std::vector<FrameSet>& sets) {
    Places places;
    for (const FrameSet& set : sets)
        for (const Frame& frame : set.frames)
            places.try_emplace(&frame.picture, Place{{0, 0, frame.picture.width(), frame.picture.height()}});

    const int width = atlasWidth(places);
    Picture sheet(width, placeInRows(places, width));
    std::string pixels;
    for (auto& [picture, box] : places) {
        sheet.draw(*picture, box.x, box.y);
        // The stream runs from `start` for `size` bytes, directly after the one before.
        box.start = pixels.size();
        pixels += platform::runtime::deflate(picture->bytes());
        box.size = pixels.size() - box.start;
    }
    return {std::move(sheet), std::move(pixels), frameList(sets, places)};
}

} // namespace assetc
