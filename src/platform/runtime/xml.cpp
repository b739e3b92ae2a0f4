/*
 * Turns XML text, given directly or looked up among the embedded assets, into a pugixml document.
 * Both ways in share `parse`, so they fail alike.
 */
#include "platform/runtime/xml.h"

#include "platform/runtime/assets.h"

#include <fmt/core.h>
#include <stdexcept>

namespace platform::runtime {
namespace {

pugi::xml_document parse(std::string_view text, std::string_view origin) {
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    // The message leads with the origin and gives the byte offset where pugixml stopped.
    if (!result)
        throw std::runtime_error(fmt::format("{}: {} at byte {}", origin, result.description(), result.offset));
    return document;
}

} // namespace

pugi::xml_document parseXml(std::string_view text) {
    return parse(text, "XML");
}

pugi::xml_document loadXml(std::string_view assetPath) {
    return parse(assets::get(assetPath), assetPath);
}

} // namespace platform::runtime
