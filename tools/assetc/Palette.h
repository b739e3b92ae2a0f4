#pragma once

#include "assetc/Picture.h"
#include "assetc/SourceLine.h"

#include <map>
#include <optional>

namespace assetc {

/// The named colours that sprites, tiles and clips share.
class Palette {
public:
    explicit Palette(const Project& project);
    explicit Palette(const std::vector<SourceLine>& lines);

    /// A colour by its name; "ink/30" is ink at 30 % opacity.
    std::optional<Colour> find(std::string_view name) const;
    /// The same, failing at `line` when there is no such colour.
    Colour at(std::string_view name, const SourceLine& line) const;

private:
    std::map<std::string, Colour, std::less<>> colours_;
};

} // namespace assetc
