#pragma once

#include "platform/overlay/Clip.h"

namespace platform::overlay {

/// The top of the overlay, in screen pixels with its origin at the screen's corner. It hears every pointer
/// event that is not stopped on the way, also those that hit nothing. It lives for the whole run.
class Stage : public Clip {
public:
    /// While set, no press, click or Enter is delivered.
    bool inputBlocked = false;

    Point pointerPosition() const { return pointer_; }
    /// The editable field that has the keyboard, if it is still on screen.
    TextField* focus() const;
    void setFocus(TextField* field);
    /// How many frames the stage has run.
    long frameCount() const { return frameCount_; }

    /// The runtime feeds the stage through these.
    void pointerDown(Point position);
    void pointerMove(Point position);
    /// A lifted finger is no longer over anything, so this ends in a leave.
    void pointerUp(Point position);
    /// The finger has lifted, or the mouse has left the window.
    void pointerLeave() { hover({}); }
    void typeText(std::string_view typed);
    void pressBackspace();
    void pressEnter();
    void advanceFrame();

private:
    friend class Clip;
    /// A node and its ancestors, innermost first.
    using Chain = std::vector<std::shared_ptr<Node>>;
    using WeakChain = std::vector<std::weak_ptr<Node>>;

    Chain chainAt(Point position);
    void bubble(const Chain& chain, PointerSignal Node::*signal) const;
    void hover(const Chain& chain);
    Chain endPress();

    Point pointer_;
    long frameCount_ = 0;
    WeakChain hovered_;
    WeakChain pressed_;
    std::weak_ptr<Node> focus_;
    Signal<> playheads_;
};

Stage& stage();

} // namespace platform::overlay
