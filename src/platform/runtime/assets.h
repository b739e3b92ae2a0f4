#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The registry of embedded files, addressed by their path in the pack, such as "tables/Maps.xml".
namespace platform::assets {

/// Appends one file to a pack: its path, a newline, its size in decimal, a newline and its bytes.
void appendToPack(std::string& pack, std::string_view path, std::string_view bytes);

/// Makes the files of a pack available, in place of earlier ones of the same path. Nothing is copied,
/// so the pack must stay for the rest of the run.
void mount(std::string_view pack);
/// The same for a pack that is a constant part of the program's own file.
void mountEmbedded(std::string_view pack);
/// Gives back the memory of what has been read of that pack, which would otherwise add up to every tune played. The
/// system fetches it again when it is next read.
void releaseEmbeddedPages();

std::optional<std::string_view> find(std::string_view path);
/// For a file that has to be there: throws `std::runtime_error` if it is not.
std::string_view get(std::string_view path);

/// The paths that begin with `prefix`, in name order.
std::vector<std::string> list(std::string_view prefix);

} // namespace platform::assets
