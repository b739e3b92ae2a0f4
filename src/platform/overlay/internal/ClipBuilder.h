#pragma once

#include "platform/overlay/Clip.h"

#include <pugixml.hpp>

namespace platform::overlay {

/// Makes clips from the compiled classes, clips/CLASS.xml: a tree of `clip`, `shape`, `text`, `scrollbar`
/// and `grid` elements in which nested classes are already written out and all measuring is done.
class ClipBuilder {
public:
    static bool knows(std::string_view className);
    /// None when there is no such class.
    static std::shared_ptr<Clip> build(std::string_view className);

private:
    static std::shared_ptr<Clip> buildClip(pugi::xml_node element);
    static void buildChildren(Clip& clip, pugi::xml_node element);
    static void place(Node& node, pugi::xml_node element);
};

} // namespace platform::overlay
