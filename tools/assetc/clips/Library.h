#pragma once

#include "assetc/clips/Element.h"

namespace assetc::clips {

/// The sources of all clip classes, and the definitions that they share. Elements that it hands out must not
/// outlive it.
class Library {
public:
    explicit Library(const Project& project);

    /// Classes whose name begins with `prefix`, or whose folder is named so.
    std::vector<std::string> classNames(const std::string& prefix) const;
    /// The root of a class with its parameters filled in and its shorthands (repeats, conditions, includes,
    /// loops, places of groups) written out.
    Element expand(const std::string& className) const;
    /// The same with the arguments that `instance` gives.
    Element expand(const std::string& className, const Element& instance) const;
    /// The elements that were given an id by hand in every folder's defs.svg.
    const std::map<std::string, Element>& sharedDefinitions() const { return definitions_; }

private:
    void addDefinitions(const Element& parent);
    Element fillIn(const Element& source, const Attributes& variables) const;
    void expandInto(Element& parent, const Element& source, const Attributes& variables) const;
    Element included(Element instance) const;
    void addGallery(Element& clip) const;

    fs::path output_;
    std::vector<fs::path> files_;
    std::map<std::string, Element> classes_;
    std::map<std::string, Element> definitions_;
    mutable int depth_ = 0;
};

/// Counts how deeply classes are nested while it lives, and fails where a class turns out to hold itself.
class NestingGuard {
public:
    NestingGuard(int& depth, const Element& where);
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    ~NestingGuard() { --depth_; }

private:
    int& depth_;
};

} // namespace assetc::clips
