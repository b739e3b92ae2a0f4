/*
 * Resolves children by slash-separated paths, moves a clip between its frames and measures it.
 * Each change of frame goes through showFrame, which marks the children that show, poses them and
 * passes the frame on to unnamed groups. play hooks advance to the stage's playheads_ signal, and
 * stop cancels that hook.
 */
#include "platform/overlay/Clip.h"

#include "platform/overlay/Stage.h"
#include "platform/overlay/internal/ClipBuilder.h"
#include "platform/overlay/internal/Timeline.h"

#include <stdexcept>

namespace platform::overlay {
namespace {

// A node that exists but is of another kind fails the cast, so it is reported as missing too.
template <class Kind>
Kind& required(const Clip& clip, std::string_view path, const char* kindName) {
    if (auto* found = dynamic_cast<Kind*>(clip.findNode(path)))
        return *found;
    const std::string& owner = clip.name.empty() ? clip.className() : clip.name;
    throw std::out_of_range("clip \"" + owner + "\" has no " + kindName + " \"" + std::string(path) + '"');
}

} // namespace

Clip::Clip() = default;
Clip::~Clip() = default;

std::shared_ptr<Clip> Clip::create(std::string_view className) {
    return ClipBuilder::build(className);
}

bool Clip::exists(std::string_view className) {
    return ClipBuilder::knows(className);
}

Node* Clip::findNode(std::string_view path) const {
    const auto slash = path.find('/');
    // Without a slash the length is npos, so the whole path is one name. For "a/b/c" this looks up
    // "a" and leaves "b/c" to that child, which must itself be a clip.
    Node* child = findChild(path.substr(0, slash));
    if (slash == std::string_view::npos)
        return child;
    const auto* inner = dynamic_cast<const Clip*>(child);
    return inner ? inner->findNode(path.substr(slash + 1)) : nullptr;
}

// Searches depth first in child order, and the first match wins. Unnamed groups are looked
// through; an empty name matches nothing.
Node* Clip::findChild(std::string_view childName) const {
    for (const auto& child : children()) {
        if (!child->name.empty()) {
            if (child->name == childName)
                return child.get();
        } else if (const auto* inner = dynamic_cast<const Clip*>(child.get()); inner && inner->group_) {
            if (Node* found = inner->findChild(childName))
                return found;
        }
    }
    return nullptr;
}

Node& Clip::node(std::string_view path) const {
    return required<Node>(*this, path, "child");
}

Clip& Clip::clip(std::string_view path) const {
    return required<Clip>(*this, path, "clip");
}

TextField& Clip::text(std::string_view path) const {
    return required<TextField>(*this, path, "text field");
}

Grid& Clip::grid(std::string_view path) const {
    return required<Grid>(*this, path, "grid");
}

int Clip::totalFrames() const {
    return timeline_ ? timeline_->length : 1;
}

std::string Clip::currentLabel() const {
    // Labels are stored from index 0, so frame 1 reads labels[0]. A frame past the end of the list
    // has no label.
    return timeline_ && frame_ <= std::ssize(timeline_->labels) ? timeline_->labels[frame_ - 1] : "";
}

void Clip::gotoAndStop(int frame) {
    stop();
    showFrame(std::clamp(frame, 1, totalFrames()));
}

void Clip::gotoAndStop(std::string_view label) {
    stop();
    if (!timeline_)
        return;
    const auto& labels = timeline_->labels;
    if (const auto found = std::ranges::find(labels, label); found != labels.end())
        showFrame(static_cast<int>(found - labels.begin()) + 1);
}

void Clip::play() {
    // A second hook would move the clip two frames per stage frame. Having more than one frame
    // also implies a timeline, which advance relies on.
    if (!playing_ && totalFrames() > 1)
        playing_ = stage().playheads_.connect([this] { advance(); });
}

void Clip::advance() {
    if (frame_ < timeline_->length)
        showFrame(frame_ + 1);
    else if (timeline_->loops)
        showFrame(1);
    else
        stop();
}

void Clip::showFrame(int frame) {
    frame_ = frame;
    if (!timeline_)
        return;
    for (const Track& track : timeline_->tracks) {
        const auto child = track.child.lock();
        // Tracks don't own their children: one that is gone, or that now has another parent, is
        // left alone.
        if (!child || child->parent() != this)
            continue;
        child->inFrame_ = track.showsOn(frame);
        track.pose(*child, frame);
        if (auto* inner = dynamic_cast<Clip*>(child.get()); inner && inner->group_)
            inner->showFrame(frame);
    }
}

int Clip::intValue(const std::string& key) const {
    const auto entry = values_.find(key);
    const double* number = entry == values_.end() ? nullptr : std::get_if<double>(&entry->second);
    // The cast drops the fraction, so 2.9 reads as 2.
    return number ? static_cast<int>(*number) : 0;
}

std::string Clip::textValue(const std::string& key) const {
    const auto entry = values_.find(key);
    const std::string* value = entry == values_.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return value ? *value : "";
}

Rect Clip::boundsUnder(const Matrix& transform) const {
    if (statedBounds_)
        return transform.apply(*statedBounds_);
    Rect box;
    // Goes by the frame alone, so a child with `visible` switched off still counts.
    for (const auto& child : children())
        if (child->inFrame_)
            box = box.united(child->boundsUnder(transform * child->matrix()));
    return box;
}

} // namespace platform::overlay
