/*
 * Builds a tree of nodes from the XML asset of a class. build() loads the document, buildClip()
 * fills in one clip and its timeline, and buildChildren() makes the nodes inside it, calling
 * buildClip() again for nested clips. A child is placed before its track is read, because the
 * track takes the child's placement as its rest. The first frame is shown once all children and
 * tracks are there.
 */
#include "platform/overlay/internal/ClipBuilder.h"

#include "platform/overlay/internal/ScrollBar.h"
#include "platform/overlay/internal/Shape.h"
#include "platform/overlay/internal/Timeline.h"
#include "platform/runtime/assets.h"

namespace platform::overlay {
namespace {

std::optional<std::string_view> compiledClass(std::string_view className) {
    return assets::find("clips/" + std::string(className) + ".xml");
}

// The fallback stands in for a missing attribute; text that is no number reads as 0.
double number(pugi::xml_node element, const char* name, double fallback = 0) {
    return element.attribute(name).as_double(fallback);
}

bool flag(pugi::xml_node element, const char* name) {
    return element.attribute(name).as_bool();
}

// Missing sides read as 0, but a missing element gives nothing. Callers that take value()
// therefore require the element and throw without it.
std::optional<Rect> rectangle(pugi::xml_node element, const char* name) {
    const pugi::xml_node rect = element.child(name);
    if (!rect)
        return std::nullopt;
    return Rect{number(rect, "x"), number(rect, "y"), number(rect, "width"), number(rect, "height")};
}

std::shared_ptr<Node> buildShape(pugi::xml_node element) {
    const Rect bounds = rectangle(element, "bounds").value();
    return std::make_shared<Shape>(element.attribute("file").value(), bounds,
                                   rectangle(element, "extent").value_or(bounds), number(element, "slice"));
}

std::shared_ptr<Node> buildText(pugi::xml_node element) {
    // The file holds font, align and overflow as numbers, so the order of those enums is part of
    // its format: align 1 is centre. Missing attributes read as 0 here and do not fall back to the
    // defaults of TextStyle; a missing overflow means shrink, not grow.
    const TextStyle style{.font = static_cast<Font>(element.attribute("font").as_int()),
                          .size = number(element, "size"),
                          .colour = element.attribute("colour").as_uint(),
                          .align = static_cast<Align>(element.attribute("align").as_int()),
                          .wrap = flag(element, "wrap"),
                          .centreVertically = flag(element, "middle"),
                          .overflow = static_cast<Overflow>(element.attribute("overflow").as_int()),
                          .outline = number(element, "outline"),
                          .outlineColour = element.attribute("outlineColour").as_uint(),
                          .shadow = number(element, "shadow")};
    auto field = TextField::create(style, number(element, "width"), number(element, "height"));
    field->setText(element.attribute("text").value());
    // A text without maxLength gets 0 and cannot be edited. The limit holds for typing alone, so
    // the text set above may be longer.
    field->maxLength = element.attribute("maxLength").as_int();
    field->editable = field->maxLength > 0;
    return field;
}

std::shared_ptr<Node> buildScrollBar(pugi::xml_node element, const Clip& parent) {
    // The field is looked up among what the parent holds so far, so it has to come before its
    // scroll bar in the file. The bar then shares ownership of it.
    const auto field = parent.text(element.attribute("field").value()).shared_from_this();
    return std::make_shared<ScrollBar>(std::static_pointer_cast<TextField>(field), rectangle(element, "bounds").value(),
                                       element.attribute("colour").as_uint());
}

Track readTrack(pugi::xml_node element, const std::shared_ptr<Node>& child) {
    // The rest is taken from the child as it stands now, so place() must have run.
    Track track{.child = child, .rest = *child};
    for (const pugi::xml_node shows : element.children("shows"))
        track.stretches.emplace_back(shows.attribute("from").as_int(), shows.attribute("to").as_int());
    // A key is a full pose, not a change from the one before: a key that states just x="5" also
    // means y 0, no rotation, and scale and alpha 1.
    for (const pugi::xml_node key : element.children("key"))
        track.keys.push_back({key.attribute("frame").as_int(), number(key, "x"), number(key, "y"), number(key, "sx", 1),
                              number(key, "sy", 1), number(key, "rotate"), number(key, "alpha", 1), flag(key, "in"),
                              flag(key, "out")});
    return track;
}

} // namespace

// Looks for the asset without parsing it, so build() can still return null for a class that is
// known.
bool ClipBuilder::knows(std::string_view className) {
    return compiledClass(className).has_value();
}

std::shared_ptr<Clip> ClipBuilder::build(std::string_view className) {
    const auto source = compiledClass(className);
    pugi::xml_document document;
    // Null stands both for a class without an asset and for XML that does not parse.
    if (!source || !document.load_buffer(source->data(), source->size()))
        return nullptr;
    return buildClip(document.document_element());
}

std::shared_ptr<Clip> ClipBuilder::buildClip(pugi::xml_node element) {
    auto clip = Clip::create();
    clip->className_ = element.attribute("class").value();
    clip->button_ = flag(element, "button");
    clip->solid_ = flag(element, "solid");
    clip->group_ = flag(element, "group");
    clip->mask_ = rectangle(element, "mask");
    // A clip without bounds of its own takes those of its mask, and has none if there is no mask
    // either.
    clip->statedBounds_ = element.child("bounds") ? rectangle(element, "bounds") : clip->mask_;
    for (const pugi::xml_node value : element.children("value")) {
        // The attribute that is present decides the type: number="7" is stored as a number,
        // text="7" as a string. With neither, the value is an empty string.
        if (value.attribute("number"))
            clip->setValue(value.attribute("name").value(), number(value, "number"));
        else
            clip->setValue(value.attribute("name").value(), value.attribute("text").value());
    }

    clip->timeline_ = std::make_unique<Timeline>();
    // A clip without a length has one frame, and it loops unless marked "once".
    clip->timeline_->length = element.attribute("length").as_int(1);
    clip->timeline_->loops = !flag(element, "once");
    for (const pugi::xml_node label : element.children("label"))
        clip->timeline_->labels.emplace_back(label.attribute("text").value());
    buildChildren(*clip, element);
    // Frames count from 1. This follows buildChildren() so that the tracks exist when the frame is
    // shown, and precedes play() so that playing begins at the start frame.
    clip->showFrame(element.attribute("start").as_int(1));
    if (flag(element, "plays"))
        clip->play();
    return clip;
}

void ClipBuilder::buildChildren(Clip& clip, pugi::xml_node element) {
    // File order becomes child order, and later children lie on top. Elements that describe the
    // clip itself, such as mask, value and label, turn up here as well and are passed over.
    for (const pugi::xml_node child : element.children()) {
        const std::string_view kind = child.name();
        std::shared_ptr<Node> node;
        if (kind == "clip")
            node = buildClip(child);
        else if (kind == "shape")
            node = buildShape(child);
        else if (kind == "text")
            node = buildText(child);
        else if (kind == "scrollbar")
            node = buildScrollBar(child, clip);
        else if (kind == "grid")
            node = std::make_shared<Grid>(rectangle(child, "bounds").value());
        else
            continue;
        place(*node, child);
        // A child with no stretches, no keys and no group flag gets no track, and so keeps the
        // placement it was just given as far as the timeline goes.
        if (child.child("shows") || child.child("key") || flag(child, "group"))
            clip.timeline_->tracks.push_back(readTrack(child, node));
        // Moved last, because place() and readTrack() still need the node.
        clip.addChild(std::move(node));
    }
}

void ClipBuilder::place(Node& node, pugi::xml_node element) {
    node.name = element.attribute("name").value();
    // Nameless nodes count as decoration, except those with a field attribute: a scroll bar needs
    // no name to be more than that.
    node.decoration_ = node.name.empty() && !element.attribute("field");
    node.x = number(element, "x");
    node.y = number(element, "y");
    // Scale and alpha fall back to 1, so an element that states just a position appears at full
    // size and opaque.
    node.scaleX = number(element, "scaleX", 1);
    node.scaleY = number(element, "scaleY", 1);
    node.rotation = number(element, "rotation");
    node.alpha = number(element, "alpha", 1);
    // The file marks the exceptions: without "hidden" and "inert", a node is visible and
    // interactive.
    node.visible = !flag(element, "hidden");
    node.setInteractive(!flag(element, "inert"));
}

} // namespace platform::overlay
