/*
 * Arranges the frames of sets on pages for people to look at. Frames are first put into cells that
 * share one height per set, and names are drawn as small pictures, so that the pages handle both
 * alike. The pages fill from left to right and from top to bottom, and are enlarged at the end.
 */
#include "assetc/sprites/contactSheets.h"

#include <algorithm>
#include <cctype>

namespace assetc {
namespace {

constexpr int sheetWidth = 600;
constexpr int sheetHeight = 300;
constexpr int enlargement = 3;
constexpr int gap = 2;
constexpr int labelWidth = 4;
constexpr int labelHeight = 7;
constexpr Colour pavement{0xb9, 0xad, 0x9c, 255};
constexpr Colour ink{0x1a, 0x14, 0x23, 255};

/// Lays pictures out like words on pages.
class Pages {
public:
    void add(const Picture& picture) {
        // Pictures 64 wide start at 2, 68 and so on up to 530, which makes nine in a row, as a
        // tenth would end at 660.
        if (x_ + picture.width() > sheetWidth)
            newRow();
        if (pages_.empty() || y_ + picture.height() > sheetHeight) {
            pages_.emplace_back(sheetWidth, sheetHeight, pavement);
            x_ = y_ = bottom_ = gap;
        }
        pages_.back().draw(picture, x_, y_);
        x_ += picture.width() + gap;
        // The tallest picture of the row decides where the next row starts.
        bottom_ = std::max(bottom_, y_ + picture.height() + gap);
    }

    void newRow() {
        x_ = gap;
        y_ = bottom_;
    }

    std::vector<Picture> enlarged() const {
        std::vector<Picture> sheets;
        for (const Picture& page : pages_)
            sheets.push_back(page.enlarged(enlargement));
        return sheets;
    }

private:
    std::vector<Picture> pages_;
    int x_ = gap;
    int y_ = gap;
    int bottom_ = gap;
};

Picture label(std::string name) {
    std::erase(name, '_');
    // The letter is taken as unsigned because toupper is undefined for negative values other than
    // EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
    Picture picture(static_cast<int>(name.size()) * labelWidth, labelHeight);
    plotText(name, picture.width() / 2, 1, [&](int x, int y) { picture.set(x, y, ink); });
    return picture;
}

/// A frame on a strip as tall as the whole set needs, so that a set's frames keep their heights.
Picture cell(const FrameSet& set, const Frame& frame) {
    int top = set.fullHeight;
    int bottom = 0;
    for (const Frame& other : set.frames) {
        // Clear rows above the paint do not count: a picture at offset 4 with 6 clear rows has its
        // top at 10.
        top = std::min(top, other.offsetY + paintedBox(other.picture, {}).y);
        bottom = std::max(bottom, other.offsetY + other.picture.height());
    }
    Picture picture(frame.picture.width(), std::max(bottom - top, 1));
    // In that example the picture is drawn at row -6, which leaves its clear rows above the cell.
    picture.draw(frame.picture, 0, frame.offsetY - top);
    return picture;
}

} // namespace

std::vector<Picture> drawLineups(const std::vector<FrameSet>& sets) {
    Pages pages;
    // front() needs a set with at least one frame.
    for (const FrameSet& set : sets)
        pages.add(cell(set, set.frames.front()));
    return pages.enlarged();
}

std::vector<Picture> drawFrameSheets(const std::vector<FrameSet>& sets) {
    Pages pages;
    for (const FrameSet& set : sets) {
        pages.add(label(set.name));
        for (const Frame& frame : set.frames)
            pages.add(cell(set, frame));
        pages.newRow();
    }
    return pages.enlarged();
}

} // namespace assetc
