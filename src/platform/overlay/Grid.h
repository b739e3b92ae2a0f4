#pragma once

#include "platform/overlay/Node.h"

namespace platform::overlay {

/// A ruled table under a row of column heads.
class Grid : public Node {
public:
    explicit Grid(const Rect& box);

    /// The columns share the width equally.
    void setColumns(const std::vector<std::string>& heads);

private:
    Rect box_;
};

} // namespace platform::overlay
