#pragma once

#include "assetc/clips/ArtWriter.h"
#include "assetc/clips/Frames.h"

namespace assetc::clips {

enum class Texts { asAuthored, samples };

/// Compiles classes into the form that the overlay's `ClipBuilder` reads. Whatever code or frames can reach
/// becomes a node of its own; each run of fixed art between such nodes becomes one shape.
class ClipCompiler {
public:
    ClipCompiler(const Project& project, const Library& library, Texts texts);

    void compile(const std::string& className);
    const Files& files() const { return files_; }

private:
    /// What the children of one clip share, however deep in unnamed groups they lie.
    struct Scope {
        Frames frames;
        std::set<std::string> names;
    };
    /// Where an element's nodes go, and what it inherits from the plain groups around it.
    struct Context {
        pugi::xml_node target;
        Scope* scope = nullptr;
        const Definitions* definitions = nullptr;
        Attributes style;
        Matrix matrix;
        double alpha = 1;
        Stretches stretches;
        double slice = 0;
    };

    void writeClass(const std::string& className, const Element& root, pugi::xml_node clip);
    void writeTimeline(const Element& element, Context inside);
    void writeContent(const Element& element, const Context& context);
    void writeChildren(const Element& parent, const Context& context);
    void writeLive(const Element& element, const Context& outer);
    void writeInstance(const Element& element, const Context& context);
    void writeClip(const Element& element, const Context& context);
    void writeText(const Element& element, const Context& context);
    void writeControl(const Element& element, const Context& context);
    void writeImage(const Element& element, const Context& context);
    void writeVectors(std::vector<Element> run, const Context& context);
    pugi::xml_node addNode(const char* kind, const Element& element, const Context& context, Point origin = {});
    unsigned rgb(const std::string& colour, const Element& where) const;

    const Library& library_;
    Texts texts_;
    Files files_;
    ArtWriter art_;
    int depth_ = 0;
};

} // namespace assetc::clips
