#pragma once

#include "platform/overlay/Filters.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::overlay {

/// How a stretch of text differs from its field's style.
struct Emphasis {
    std::optional<Rgb> colour;
    std::optional<double> size;
    bool bold = false;
    bool italic = false;
};

struct RichText {
    /// `start` and `end` are byte offsets.
    struct Span {
        std::size_t start;
        std::size_t end;
        Emphasis emphasis;
    };

    std::string text;
    std::vector<Span> spans;
};

/// Forgiving: unknown tags are dropped, and unclosed ones last to the end.
RichText parseHtml(std::string_view html);

} // namespace platform::overlay
