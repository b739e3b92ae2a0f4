#pragma once

#include "assetc/Project.h"

#include <map>

namespace assetc {

/// One kind of source: how it compiles and, where it can be looked at, how it goes onto contact sheets.
struct Kind {
    void (*compile)(const Project& project, Outputs& outputs) = nullptr;
    /// Writes PNG sheets into `folder`, of the assets whose names begin with `prefix`.
    void (*drawSheets)(const Project& project, const fs::path& folder, const std::string& prefix) = nullptr;
};

const std::map<std::string, Kind>& kinds();

} // namespace assetc
