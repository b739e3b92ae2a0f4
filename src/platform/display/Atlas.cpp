#include "platform/display/Atlas.h"

#include "platform/runtime/assets.h"
#include "platform/runtime/xml.h"

namespace platform::display {

Atlas::Atlas(Bitmap picture, std::string_view frameListXml) {
    const Texture whole(std::move(picture));
    const pugi::xml_document list = runtime::parseXml(frameListXml);
    for (const pugi::xml_node frame : list.child("atlas").children("frame")) {
        const auto number = [&](const char* name, double absent = 0) {
            return frame.attribute(name).as_double(absent);
        };
        const Rect region{number("x"), number("y"), number("width"), number("height")};
        frames_[frame.attribute("name").value()] =
            Texture(whole, region, {number("offsetX"), number("offsetY")}, number("fullWidth", region.width),
                    number("fullHeight", region.height));
    }
}

Atlas Atlas::load(std::string_view name) {
    const std::string path = "images/" + std::string(name);
    return Atlas(Bitmap::load(path + ".png"), assets::get(path + ".xml"));
}

Texture Atlas::getTexture(std::string_view name) const {
    const auto frame = frames_.find(name);
    return frame == frames_.end() ? Texture() : frame->second;
}

Frames Atlas::getTextures(std::string_view prefix) const {
    Frames found;
    for (auto frame = frames_.lower_bound(prefix); frame != frames_.end() && frame->first.starts_with(prefix); ++frame)
        found.push_back(frame->second);
    return found;
}

} // namespace platform::display
