/*
 * Finds source files, packs compiled ones and clears out stale results. Outputs records the paths
 * of one run through write and keep, and finish compares them with the list that the run before
 * left under .written. Call finish after the last write or keep, since a path on the old list that
 * is not yet recorded gets deleted.
 */
#include "assetc/Project.h"

#include "platform/runtime/assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace assetc {
namespace {

std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    // Directory iteration has no set order, so sorting keeps packs and lists the same from run to
    // run.
    std::ranges::sort(files);
    return files;
}

} // namespace

std::vector<fs::path> Project::sourceFiles(const fs::path& folder, std::string_view extension) const {
    auto files = filesBelow(sources / folder);
    std::erase_if(files, [&](const fs::path& file) { return file.extension() != extension; });
    return files;
}

std::string Project::pack() const {
    std::string pack;
    for (const fs::path& file : filesBelow(output)) {
        const std::string path = file.lexically_relative(output).generic_string();
        // Leaves out the lists under .written, which lie in the output folder too.
        const bool isBookkeeping = path.starts_with('.');
        if (!isBookkeeping)
            platform::assets::appendToPack(pack, path, readFile(file));
    }
    return pack;
}

Outputs::Outputs(const Project& project, std::string_view kind)
    : folder_(project.output), manifest_(project.output / ".written" / kind) {}

void Outputs::write(const std::string& path, std::string_view bytes) {
    writeFile(folder_ / path, bytes);
    keep(path);
}

void Outputs::keep(const std::string& path) {
    written_.insert(path);
}

void Outputs::finish() const {
    std::ifstream lastRun(manifest_);
    // On a first run there is no list to read, so the loop ends at once and nothing is deleted.
    for (std::string path; std::getline(lastRun, path);)
        if (!written_.contains(path))
            fs::remove(folder_ / path);

    std::string manifest;
    for (const std::string& path : written_)
        manifest += path + '\n';
    writeFile(manifest_, manifest);
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(path.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
    if (fs::is_regular_file(path) && fs::file_size(path) == bytes.size() && readFile(path) == bytes)
        return;
    // A bare file name has an empty parent path, so the path is made absolute first.
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test brings out errors that buffering would otherwise hold back until
    // the file closes.
    if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush())
        throw std::runtime_error(path.string() + ": cannot be written");
}

} // namespace assetc
