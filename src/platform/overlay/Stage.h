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
    /// The editable field that the keyboard reaches: the one that has it, if it is still on screen, or else the
    /// screen's own field while a tap could reach it.
    TextField* focus();
    void setFocus(TextField* field);
    /// The field that takes the keys while no field has the keyboard, so that on a desktop a screen made for
    /// typing needs no tap first. The first key presses it as a finger would have and so gives it the keyboard;
    /// what lies over the field, or blocked input, loses the keys as it would the tap.
    void setKeyboardDefault(TextField* field);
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
    std::shared_ptr<TextField> focused() const;
    std::shared_ptr<TextField> reachableDefault();
    /// The field that a key goes to, pressed first if it did not have the keyboard yet.
    std::shared_ptr<TextField> takeKeyboard();

    Point pointer_;
    long frameCount_ = 0;
    WeakChain hovered_;
    WeakChain pressed_;
    std::weak_ptr<TextField> focus_;
    std::weak_ptr<TextField> keyboardDefault_;
    Signal<> playheads_;
};

Stage& stage();

} // namespace platform::overlay
