/*
 * Turns an image element into stored PNG files with their places in the clip. The frames come from
 * a single picture or from the atlas, whose entries are read once and kept, and the element's
 * picks choose among them. Each chosen frame is trimmed to its drawn pixels, cropped if asked, and
 * stored. A second pass then places the pictures, since fitting them needs the box around all of
 * them together.
 */
#include "assetc/clips/ArtWriter.h"

#include "platform/overlay/internal/DrawList.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace assetc::clips {
namespace {

using platform::display::Bitmap;

constexpr const char* atlasName = "allAssets";

std::string pngOf(const Bitmap& sheet, const Rect& area) {
    Picture picture(static_cast<int>(area.width), static_cast<int>(area.height));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.set(x, y, Colour::fromArgb(sheet.at(static_cast<int>(area.x) + x, static_cast<int>(area.y) + y)));
    return picture.png();
}

/// The box around the pixels of `area` that are not clear, measured from the area's corner.
Rect drawnPart(const Bitmap& sheet, const Rect& area) {
    Rect box;
    // The top byte of a pixel is its alpha, so even a faint pixel counts as drawn.
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            if (sheet.at(static_cast<int>(area.x) + x, static_cast<int>(area.y) + y) >> 24 != 0)
                box = box.united({1.0 * x, 1.0 * y, 1, 1});
    return box;
}

/// Indices for "3", "2-5", "1 2 1 3" or "all".
std::vector<std::size_t> picks(const Element& image, std::size_t count) {
    std::vector<std::size_t> indices;
    const std::string list = image.get("data-pick", "1");
    // Order and repeats are kept: "1 2 1 3" gives the indices 0, 1, 0, 2, and "all" of 4 frames is
    // read as "1-4".
    for (const std::string& word : split(list == "all" ? fmt::format("1-{}", count) : list, " ")) {
        const auto ends = split(word, "-");
        // A single number is both the front and the back of its range, so one check serves both
        // forms.
        if (ends.empty() || image.toNumber(ends.front()) < 1 || image.toNumber(ends.back()) > count)
            image.fail(fmt::format("cannot pick {} of {} frames", word, count));
        for (auto frame = static_cast<std::size_t>(image.toNumber(ends.front())); frame <= image.toNumber(ends.back());
             ++frame)
            indices.push_back(frame - 1);
    }
    return indices;
}

/// Scales `content` evenly into the middle of a box of that size.
Matrix fitting(const Rect& content, double width, double height) {
    // The smaller ratio lets both sides fit. Content of 10 by 20 at the origin, put in a box of 40
    // by 40, gets scale 2 and moves 10 to the right.
    const double scale = std::min(width / content.width, height / content.height);
    return {scale, 0, 0, scale, width / 2 - content.centre().x * scale, height / 2 - content.centre().y * scale};
}

} // namespace

const Bitmap& ArtWriter::picture(const std::string& name, const Element& where) {
    const fs::path file = project_.output / "images" / (name + ".png");
    if (!fs::exists(file))
        where.fail(fmt::format("there is no picture images/{}.png", name));
    // Each picture is decoded once. Frames keep pointers to these bitmaps, so the container must
    // not move its entries when it grows.
    if (!pictures_.contains(name))
        pictures_[name] = Bitmap::decode(readFile(file));
    return pictures_[name];
}

std::vector<ArtWriter::Frame> ArtWriter::framesOf(const Element& image) {
    if (image.has("data-image")) {
        const Bitmap& whole = picture(image.get("data-image"), image);
        return {{&whole, whole.rect(), {}, whole.rect()}};
    }
    if (atlas_.empty()) {
        const Bitmap& sheet = picture(atlasName, image);
        pugi::xml_document list;
        list.load_string(readFile(project_.output / "images" / fmt::format("{}.xml", atlasName)).c_str());
        for (const pugi::xml_node frame : list.document_element().children("frame")) {
            const auto number = [&](const char* name) { return frame.attribute(name).as_double(); };
            // The area is where the frame lies on the sheet; the offset is where that area lies
            // within the full frame, whose size comes last.
            atlas_[frame.attribute("name").value()] = {&sheet,
                                                       {number("x"), number("y"), number("width"), number("height")},
                                                       {number("offsetX"), number("offsetY")},
                                                       {0, 0, number("fullWidth"), number("fullHeight")}};
        }
    }
    const std::string prefix = image.get("data-atlas");
    std::vector<Frame> frames;
    // Names with the same prefix stand together in the sorted map. The frames therefore come in
    // text order, which puts "walk10" before "walk2", and data-pick counts in that order.
    for (auto entry = atlas_.lower_bound(prefix); entry != atlas_.end() && entry->first.starts_with(prefix); ++entry)
        frames.push_back(entry->second);
    if (frames.empty())
        image.fail(fmt::format("no frame of the atlas begins with \"{}\"", prefix));
    return frames;
}

std::vector<Art> ArtWriter::pixels(const Element& image) {
    const std::vector<Frame> frames = framesOf(image);
    const bool cropped = image.has("data-crop");
    std::vector<Art> pictures;
    Rect allDrawn;
    for (const std::size_t index : picks(image, frames.size())) {
        const auto& [sheet, area, offset, whole] = frames[index];
        // From here on, positions are measured in the full frame, as data-crop is, and no longer
        // in the trimmed area.
        Rect drawn = Matrix{.tx = offset.x, .ty = offset.y}.apply(drawnPart(*sheet, area));
        if (cropped)
            drawn = platform::overlay::intersection(drawn, image.rect("data-crop"));
        // Goes back to the sheet: with the area at x 100, an offset of 5 and pixels that start 2
        // into the area, drawn.x is 7 and the source starts at 102.
        const Rect source{area.x + drawn.x - offset.x, area.y + drawn.y - offset.y, drawn.width, drawn.height};
        // A clear frame still gets a picture of one pixel, so the list keeps one entry for each
        // pick.
        const std::string png = drawn.empty() ? Picture(1, 1).png() : pngOf(*sheet, source);
        pictures.push_back({store(png, "png"), cropped ? image.rect("data-crop") : whole, drawn});
        allDrawn = allDrawn.united(drawn);
    }
    if (allDrawn.empty())
        image.fail("the picture is empty");

    const bool fitted = image.has("width");
    for (Art& art : pictures) {
        // All frames share one box, and so one scale and place; fitting each to its own pixels
        // would make an animation jump.
        if (fitted && !cropped)
            art.bounds = allDrawn;
        // Without a height the box is square. Without a width nothing is scaled, and the corner of
        // the bounds moves to the origin.
        const Matrix placing =
            fitted ? fitting(art.bounds, image.number("width"), image.number("height", image.number("width")))
                   : Matrix{.tx = -art.bounds.x, .ty = -art.bounds.y};
        art = {art.file, placing.apply(art.bounds), placing.apply(art.extent)};
    }
    return pictures;
}

} // namespace assetc::clips
