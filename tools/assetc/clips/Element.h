#pragma once

#include "assetc/SourceLine.h"
#include "assetc/parsing.h"
#include "platform/geometry.h"

#include <map>
#include <optional>
#include <utility>

namespace assetc::clips {

using platform::Matrix;
using platform::Point;
using platform::Rect;
using Attributes = std::map<std::string, std::string>;

/// An element of a clip's SVG that remembers where it was written. One without a tag is a run of text.
struct Element {
    std::string tag;
    Attributes attributes;
    std::string text;
    std::vector<Element> children;
    const fs::path* file = nullptr;
    int line = 0;

    bool has(const std::string& name) const { return attributes.contains(name); }
    bool hasAny(std::initializer_list<const char*> names) const;
    std::string get(const std::string& name, const std::string& fallback = "") const;
    /// Removes the attribute and gives its value.
    std::string take(const std::string& name, const std::string& fallback = "");
    /// The text of the element and of all that lies in it.
    std::string wholeText() const;

    /// These fail when the text is no such thing.
    double toNumber(const std::string& word) const;
    double number(const std::string& name, double fallback = 0) const;
    Rect rect(const std::string& name) const;
    Matrix transform() const;

    [[noreturn]] void fail(std::string_view reason) const;
};

/// `file` must outlive the elements.
Element readSvg(const fs::path& file);

/// The pieces between any of the separators, without the blanks around them; empty ones are left out.
std::vector<std::string> split(std::string_view text, std::string_view separators);
/// Reads "a=1; b=two words".
Attributes parseAssignments(std::string_view text);

} // namespace assetc::clips
