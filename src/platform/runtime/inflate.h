#pragma once

#include <string>
#include <string_view>

namespace platform::runtime {

/// The bytes that a zlib stream holds. Throws `std::runtime_error` if it is damaged or cut short.
std::string inflate(std::string_view stream);
/// The zlib stream that holds these bytes.
std::string deflate(std::string_view bytes);

} // namespace platform::runtime
