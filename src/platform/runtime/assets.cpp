/*
 * Keeps an index from path to bytes, where both are views into the mounted packs. Mounting parses
 * a pack once and fills the index; lookups then only read it.
 */
#include "platform/runtime/assets.h"

#include <cstdint>
#include <map>
#include <stdexcept>
#include <sys/mman.h>
#include <unistd.h>

namespace platform::assets {
namespace {

std::string_view embedded;

// Created on first use, so it is ready even for a call made during static initialisation.
std::map<std::string_view, std::string_view>& files() {
    static std::map<std::string_view, std::string_view> files;
    return files;
}

// Cuts the line and its newline off the front of `text`.
std::string_view takeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text = text.substr(line.size() + 1);
    return line;
}

} // namespace

void appendToPack(std::string& pack, std::string_view path, std::string_view bytes) {
    pack.append(path).append("\n").append(std::to_string(bytes.size())).append("\n").append(bytes);
}

void mount(std::string_view pack) {
    while (!pack.empty()) {
        const std::string_view path = takeLine(pack);
        const std::size_t size = std::stoul(std::string(takeLine(pack)));
        // The size marks where the bytes end, so they may hold newlines themselves: "a\n3\nx\ny"
        // gives the path "a" and three bytes.
        files()[path] = pack.substr(0, size);
        pack = pack.substr(size);
    }
}

void mountEmbedded(std::string_view pack) {
    mount(pack);
    embedded = pack;
}

void releaseEmbeddedPages() {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // madvise needs a start on a page boundary. With pages of 4096 bytes and a start 100 bytes
    // into one, 3996 are skipped; a partial page at the end is left out too.
    const std::size_t toBoundary = page - reinterpret_cast<std::uintptr_t>(embedded.data()) % page;
    if (embedded.size() > toBoundary)
        madvise(const_cast<char*>(embedded.data()) + toBoundary, (embedded.size() - toBoundary) / page * page,
                MADV_DONTNEED);
}

std::optional<std::string_view> find(std::string_view path) {
    const auto file = files().find(path);
    if (file == files().end())
        return std::nullopt;
    return file->second;
}

std::string_view get(std::string_view path) {
    if (const auto bytes = find(path))
        return *bytes;
    throw std::runtime_error("no embedded file " + std::string(path));
}

std::vector<std::string> list(std::string_view prefix) {
    std::vector<std::string> paths;
    // The map is sorted, so the matching paths stand together and the first mismatch ends the
    // search.
    for (auto file = files().lower_bound(prefix); file != files().end() && file->first.starts_with(prefix); ++file)
        paths.emplace_back(file->first);
    return paths;
}

} // namespace platform::assets
