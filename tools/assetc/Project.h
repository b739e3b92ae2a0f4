#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace assetc {

namespace fs = std::filesystem;

/// The folder of asset sources and the folder that they compile into.
struct Project {
    fs::path sources;
    fs::path output;

    /// The files below a folder of the sources that have this extension (".xml"), in name order.
    std::vector<fs::path> sourceFiles(const fs::path& folder, std::string_view extension) const;
    /// Every compiled file as one pack, in the form that the game mounts.
    std::string pack() const;
};

/// The files that one compiler writes in one run. It remembers them for the next run, so that the
/// result of a source that has since been deleted does not stay in the game.
class Outputs {
public:
    Outputs(const Project& project, std::string_view kind);

    /// `path` is relative to the output folder, such as "tables/Maps.xml".
    void write(const std::string& path, std::string_view bytes);
    /// Counts a file as written that is already up to date, or that another program writes.
    void keep(const std::string& path);
    /// Deletes what the last run wrote and this one did not.
    void finish() const;

private:
    fs::path folder_;
    fs::path manifest_;
    std::set<std::string> written_;
};

std::string readFile(const fs::path& path);
/// Makes the folders on the way. A file that already holds these bytes keeps its time stamp.
void writeFile(const fs::path& path, std::string_view bytes);

} // namespace assetc
