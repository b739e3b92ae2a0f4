#pragma once

#include <pugixml.hpp>
#include <string_view>

namespace platform::runtime {

/// Drops comments and the white space around texts. Throws `std::runtime_error` if the text is malformed.
pugi::xml_document parseXml(std::string_view text);

/// Parses an embedded file, such as "tables/Maps.xml". Throws `std::runtime_error` if it is missing or malformed.
pugi::xml_document loadXml(std::string_view assetPath);

} // namespace platform::runtime
