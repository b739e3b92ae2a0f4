/*
 * Reads an atlas's frame list and makes textures from it on request. The constructor only records
 * where each frame's compressed stream lies in `pixels`; `Frame::texture` does the unpacking
 * through `unpack`. Frames are kept in a map sorted by name, which the prefix searches rely on. An
 * unknown name gives an empty texture rather than an error.
 */
#include "platform/display/Atlas.h"

#include "platform/display/internal/Sheet.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/inflate.h"
#include "platform/runtime/xml.h"

#include <stdexcept>

namespace platform::display {
namespace {

Bitmap unpack(std::string_view stream, int width, int height) {
    constexpr std::size_t channels = 4;
    const std::string bytes = runtime::inflate(stream);
    // The loop below reads four bytes per pixel without further checks, so any other size must be
    // refused here.
    if (bytes.size() != channels * width * height)
        throw std::runtime_error("an atlas frame does not have its stated size");
    const auto byte = [&](std::size_t at) -> std::uint32_t { return static_cast<unsigned char>(bytes[at]); };
    Bitmap bitmap(width, height);
    // The stream's bytes 10 20 30 ff (hex) become the pixel 0xff102030.
    for (std::size_t at = 0; at < bytes.size(); at += channels)
        bitmap.data()[at / channels] = byte(at + 3) << 24 | byte(at) << 16 | byte(at + 1) << 8 | byte(at + 2);
    return bitmap;
}

} // namespace

Atlas::Atlas(std::string_view pixels, std::string_view frameListXml) {
    const pugi::xml_document list = runtime::parseXml(frameListXml);
    for (const pugi::xml_node frame : list.child("atlas").children("frame")) {
        const auto number = [&](const char* name, double absent = 0) -> double {
            return frame.attribute(name).as_int(static_cast<int>(absent));
        };
        const Rect trimmed{number("offsetX"), number("offsetY"), number("width"), number("height")};
        // A frame without a full size takes its trimmed size for it. If a name occurs twice, the
        // later frame wins.
        frames_[frame.attribute("name").value()] = {
            pixels.substr(frame.attribute("start").as_uint(), frame.attribute("size").as_uint()),
            trimmed,
            {number("fullWidth", trimmed.width), number("fullHeight", trimmed.height)}};
    }
}

Atlas Atlas::load(std::string_view name) {
    const std::string path = "images/" + std::string(name);
    return {assets::get(path + ".pixels"), assets::get(path + ".xml")};
}

Texture Atlas::getTexture(std::string_view name) const {
    const auto frame = frames_.find(name);
    return frame == frames_.end() ? Texture() : frame->second.texture();
}

Frames Atlas::getTextures(std::string_view prefix) const {
    Frames found;
    // Names with a common prefix are neighbours in the map, so the walk starts at the first
    // candidate and ends at the first mismatch.
    for (auto frame = frames_.lower_bound(prefix); frame != frames_.end() && frame->first.starts_with(prefix); ++frame)
        found.push_back(frame->second.texture());
    return found;
}

bool Atlas::hasTextures(std::string_view prefix) const {
    const auto frame = frames_.lower_bound(prefix);
    return frame != frames_.end() && frame->first.starts_with(prefix);
}

// Textures of one frame share a sheet while any of them lives. Only a weak reference is kept here,
// so after the last is gone the next call unpacks again.
Texture Atlas::Frame::texture() const {
    auto sheet = unpacked.lock();
    if (!sheet) {
        unpacked = sheet = std::make_shared<internal::Sheet>(
            unpack(stream, static_cast<int>(trimmedBounds.width), static_cast<int>(trimmedBounds.height)));
    }
    return {std::move(sheet), {trimmedBounds.x, trimmedBounds.y}, fullSize};
}

} // namespace platform::display
