#pragma once

#include "assetc/Project.h"

namespace assetc {

/// A temporary folder in which the outside programs that make one sound do their work.
class Workshop {
public:
    Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;
    ~Workshop();

    std::string path(std::string_view name) const { return folder_ / name; }

    /// Runs a program, without a shell, and gives what it printed. If it fails, so does `line` of `source`.
    std::string run(const std::vector<std::string>& command, const fs::path& source, int line) const;

private:
    fs::path folder_;
};

} // namespace assetc
