#pragma once

#include "assetc/Palette.h"
#include "assetc/clips/Library.h"
#include "platform/display/Bitmap.h"

namespace assetc::clips {

/// Compiled files by their path in the pack.
using Files = std::map<std::string, std::string>;
using Definitions = std::map<std::string, const Element*>;

bool takesColour(const std::string& attribute);

/// A compiled piece of fixed art.
struct Art {
    std::string file;
    Rect bounds;
    /// The box that the file fills, which leaves room for blurs.
    Rect extent;
};

/// Turns the fixed art of clips into files that the game can draw as they are. Equal art gets one file.
class ArtWriter {
public:
    ArtWriter(const Project& project, const Library& library, Files& files);

    /// Plain SVG with real colours and just the definitions it uses. None if the group draws nothing.
    std::optional<Art> vector(const Element& group, const Definitions& ownDefinitions);
    /// The frames that an `image` element picks, in the element's coordinates.
    std::vector<Art> pixels(const Element& image);

    /// A palette name or "#rrggbb".
    Colour colour(const std::string& name, const Element& where) const;

private:
    class SvgWriter;
    struct Frame {
        const platform::display::Bitmap* sheet;
        Rect area;
        /// Where the area lies in the whole frame, and how large that is.
        Point offset;
        Rect whole;
    };

    const platform::display::Bitmap& picture(const std::string& name, const Element& where);
    std::vector<Frame> framesOf(const Element& image);
    std::string store(std::string bytes, std::string_view extension);

    const Project& project_;
    const Library& library_;
    Palette palette_;
    Files& files_;
    std::map<std::string, std::optional<Art>> vectors_;
    std::map<std::string, platform::display::Bitmap> pictures_;
    std::map<std::string, Frame> atlas_;
};

} // namespace assetc::clips
