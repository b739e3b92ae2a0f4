#pragma once

#include "assetc/Project.h"

#include <stdexcept>

namespace assetc {

/// A mistake in a source. It stops the build, and reads "file:line: reason".
class SourceError : public std::runtime_error {
public:
    SourceError(const fs::path& file, int line, std::string_view reason);
};

/// One line of a source in the indented form that palettes, sprites, tilesets, levels and effects share:
/// words split at blanks, "double quotes" around a word that holds blanks, and the more deeply indented
/// lines below it as its children. Blank lines and lines that begin with "//" are left out.
struct SourceLine {
    fs::path file;
    int number = 0;
    /// The line without the blanks around it; rows of a grid are read from here.
    std::string text;
    std::vector<std::string> words;
    std::vector<SourceLine> children;

    /// These fail when the word is missing or is no such number.
    const std::string& word(std::size_t index) const;
    int integer(std::size_t index) const;
    double real(std::size_t index) const;

    [[noreturn]] void fail(std::string_view reason) const;
};

/// The unindented lines of a source; `file` names it in errors.
std::vector<SourceLine> parseSource(std::string_view text, const fs::path& file);
std::vector<SourceLine> readSource(const fs::path& file);

/// The number of the line that holds the byte at `offset`.
int lineAt(std::string_view text, std::size_t offset);

} // namespace assetc
