/*
 * Runs the one modal message box. Notices and questions both go through `open`, which replaces the
 * text, the buttons and the stored command of whatever was showing. A press on a button closes the
 * box first and then, for a confirmed question, runs the command. Opening or hiding builds the box
 * if need be, so the warning layer and the stage size must be ready.
 */
#include "game/core/WK_Warning.h"

#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_World.h"
#include "platform/overlay/Clip.h"

#include <utility>

namespace game {
namespace {

constexpr double dimmerOpacity = 0.5;

/// The box, and the dimmer under it that catches every other press.
class MessageBox {
public:
    /// Kept apart from the box, so that asking does not build it.
    static inline bool shown = false;

    static MessageBox& get() {
        static MessageBox& box = *new MessageBox;
        return box;
    }

    void open(std::string_view text, bool withOk, bool withCancel, WK_Warning::Command command) {
        command_ = std::move(command);
        clip_->gotoAndStop(withCancel ? "question" : "notice");
        clip_->text("content").setText(text);
        clip_->node("okButton").visible = withOk;
        clip_->node("cancelButton").visible = withCancel;
        // Set before the signal goes out, so that a listener that asks `isShown` gets true.
        clip_->visible = dimmer_->visible = shown = true;
        WK_Warning::onShow().emit();
    }

    void close() {
        clip_->visible = dimmer_->visible = shown = false;
        WK_World::delayTouchCounter = WK_World::touchGuard;
    }

private:
    MessageBox() {
        dimmer_->beginFill(0x000000, dimmerOpacity);
        dimmer_->drawRect(
            {0, 0, static_cast<double>(WK_World::stageScreenWidth), static_cast<double>(WK_World::stageScreenHeight)});
        WK_NativeOverlay::fitDesignSpace(*clip_);
        clip_->visible = dimmer_->visible = false;
        // Added before the box, so that it lies beneath it.
        WK_NativeOverlay::layerWarning->addChild(dimmer_);
        WK_NativeOverlay::layerWarning->addChild(clip_);

        listeners_ += clip_->node("okButton").onPress.connect([this](auto& event) { answer(event, true); });
        listeners_ += clip_->node("cancelButton").onPress.connect([this](auto& event) { answer(event, false); });
        listeners_ += clip_->onPress.connect([this](auto&) { onBoxPressed(); });
    }

    void answer(overlay::PointerEvent& event, bool confirmed) {
        // The buttons lie inside the clip, so the press would otherwise go on to `onBoxPressed`
        // and be handled twice.
        event.stopPropagation();
        close();
        world().playClickSound();
        // The command is taken out before it runs, so it may open a new box with a command of its
        // own. Cancel drops it without running it.
        if (const auto pending = std::exchange(command_, nullptr); pending && confirmed)
            pending();
    }

    void onBoxPressed() {
        // A press anywhere on a notice closes it, which is the way out when its OK is hidden. A
        // box with a command stays open until a button is pressed or `hide` is called.
        if (!command_)
            close();
        world().playClickSound();
    }

    std::shared_ptr<overlay::Graphics> dimmer_ = overlay::Graphics::create();
    std::shared_ptr<overlay::Clip> clip_ = overlay::Clip::create("WarningSmall");
    /// Empty for a notice, so that its OK never confirms a question that is no longer on screen.
    WK_Warning::Command command_;
    Handles listeners_;
};

} // namespace

void WK_Warning::show(std::string_view desc, bool okButtonVisible) {
    MessageBox::get().open(desc, okButtonVisible, false, nullptr);
}

void WK_Warning::showCommand(std::string_view desc, Command command, bool showCancel) {
    MessageBox::get().open(desc, true, showCancel, std::move(command));
}

void WK_Warning::hide() {
    // Does not run a waiting command. The touch guard is set even if no box was open.
    MessageBox::get().close();
}

bool WK_Warning::isShown() {
    return MessageBox::shown;
}

Signal<>& WK_Warning::onShow() {
    static Signal<> signal;
    return signal;
}

} // namespace game
