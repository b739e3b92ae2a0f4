#pragma once

#include "assetc/clips/Element.h"

#include <pugixml.hpp>

namespace assetc::clips {

/// First and last frames of the stretches in which something shows. None means always.
using Stretches = std::vector<std::pair<int, int>>;

/// The frames of one clip while it is compiled. The clip is as long as the last frame that anything mentions.
class Frames {
public:
    explicit Frames(const Element& clip);

    /// Reads an element's `data-frames`, narrowed to those of the group around it.
    Stretches stretchesOf(const Element& element, const Stretches& outer);
    /// Writes an element's `data-keys` as `key` children of `target`.
    void writeKeys(const Element& element, pugi::xml_node target);
    void reach(int frame) { length_ = std::max(length_, frame); }
    void write(pugi::xml_node clip) const;

private:
    std::pair<int, int> stretch(const std::string& word, const Element& where);

    std::vector<std::string> labels_;
    int length_;
};

void writeStretches(const Stretches& stretches, pugi::xml_node target);

} // namespace assetc::clips
