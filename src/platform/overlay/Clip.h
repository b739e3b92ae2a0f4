#pragma once

#include "platform/overlay/Graphics.h"
#include "platform/overlay/Grid.h"
#include "platform/overlay/TextField.h"

#include <map>
#include <variant>

namespace platform::overlay {

struct Timeline;

/// A container of nodes: an empty one, or an instance of a class drawn in assets/clips.
///
/// Frames count from 1. The children of all frames exist for the clip's whole life and can be looked up
/// and changed on any frame; a frame only decides which of them show.
class Clip : public Node {
public:
    Clip();
    ~Clip() override;
    static std::shared_ptr<Clip> create() { return std::make_shared<Clip>(); }
    /// None when there is no such class.
    static std::shared_ptr<Clip> create(std::string_view className);
    static bool exists(std::string_view className);

    const std::string& className() const { return className_; }
    std::shared_ptr<Clip> shared() { return std::static_pointer_cast<Clip>(shared_from_this()); }

    /// A child by its instance name, or a descendant by a path such as "menuCM/playButton"; null when absent.
    Node* findNode(std::string_view path) const;
    Clip* find(std::string_view path) const { return dynamic_cast<Clip*>(findNode(path)); }
    /// The same for children that must be there: these throw `std::out_of_range` with the path.
    Node& node(std::string_view path) const;
    Clip& clip(std::string_view path) const;
    TextField& text(std::string_view path) const;
    Grid& grid(std::string_view path) const;

    int currentFrame() const { return frame_; }
    int totalFrames() const;
    /// Empty when the frame has no label.
    std::string currentLabel() const;
    /// A number outside the clip goes to the nearest frame; an unknown label leaves the frame as it is.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    /// Moves on by a frame on every frame of the stage, and starts over after the last unless drawn to play once.
    void play();
    void stop() { playing_.cancel(); }

    /// Values attached by the class or by code. One that is absent, or of the other kind, reads as 0 or "".
    void setValue(const std::string& key, double value) { values_[key] = value; }
    void setValue(const std::string& key, std::string value) { values_[key] = std::move(value); }
    int intValue(const std::string& key) const;
    std::string textValue(const std::string& key) const;

    /// Leaves out the children of other frames; a class may also state its box outright.
    Rect boundsUnder(const Matrix& transform) const override;

protected:
    bool covers(Point point) const override { return solid_ && localBounds().contains(point); }
    void setHeld(bool held) override { pressedLook_ = button_ && held; }

private:
    friend class ClipBuilder;

    Node* findChild(std::string_view childName) const;
    void showFrame(int frame);
    void advance();

    std::string className_;
    int frame_ = 1;
    bool button_ = false;
    /// The whole box takes presses, drawn on or not.
    bool solid_ = false;
    /// An unnamed group, which shares its parent's frames and names.
    bool group_ = false;
    std::optional<Rect> statedBounds_;
    std::unique_ptr<Timeline> timeline_;
    Handle playing_;
    std::map<std::string, std::variant<double, std::string>> values_;
};

} // namespace platform::overlay
