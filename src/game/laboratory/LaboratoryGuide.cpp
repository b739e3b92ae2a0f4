/*
 * Leads the player through the laboratory by a table of steps, each of them either a text that a
 * tap dismisses or a cue with a pointing hand. step_ is the position in that table, and reaching
 * the table's size means the guide is over. Callers ask allows() whether a control may be used,
 * and report what happened through notify() or refuse(). Both ways of ending go through finish(),
 * which hides the guide and calls onEnd_.
 */
#include "game/laboratory/LaboratoryGuide.h"

#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_World.h"

namespace game {
namespace {

using Cue = LaboratoryGuide::Cue;

/// A text, or else a cue with the hand's place in the design space and the controls that it frees.
struct Step {
    std::string_view text{};
    Cue cue = Cue::none;
    Point hand{};
    std::array<std::string_view, 2> controls{};
};

constexpr std::string_view firstSquadSlot = "menuCM/manageSquad/avail0";
constexpr std::string_view unlockButton = "menuCM/info/unlockButton";

// The order here is the script. The end is taken from the table's size, so adding a step needs no
// count changed elsewhere.
constexpr std::array steps{
    Step{.text = "Welcome to the laboratory. Mind the jars, some of them bite"},
    Step{.text = "Tap on the first Zombies squad"},
    Step{.cue = Cue::firstSquad, .hand = {203, 97}},
    Step{.text = "Tap UNLOCK to buy the Zombies"},
    Step{.cue = Cue::unlock, .hand = {140, 152}},
    Step{.text = "Great, now you have your first Zombies, the world is almost on the palm of your hand"},
    Step{.text = "Now, tap on the UPGRADES tab to improve your zombies"},
    Step{.cue = Cue::upgradesTab, .hand = {360, 30}, .controls = {"menuCM/passiveTab/button"}},
    Step{.text = "Tap on Lifespan"},
    Step{.cue = Cue::lifeSpan,
         .hand = {426, 60},
         .controls = {"menuCM/managePassive/selectLifespan", "menuCM/managePassive/buttonUpgradeLifespan"}},
    Step{.text = "Great! Now your zombies will rot slower"},
    Step{.text = "Now, we will improve your zombies' speed, tap twice on the Speed"},
    Step{.cue = Cue::speed,
         .hand = {426, 90},
         .controls = {"menuCM/managePassive/selectSpeed", "menuCM/managePassive/buttonUpgradeSpeed"}},
    Step{.text = "Nice work, in time your zombies will run like a brain-eater running athlete"},
    Step{.text = "Now you have all the basics, you will be able to dominate the world!"},
};

} // namespace

LaboratoryGuide::LaboratoryGuide(overlay::Clip& panel, std::function<void()> onEnd)
    : panel_(panel), onEnd_(std::move(onEnd)),
      tutorialScreen_(overlay::Clip::create(WK_World::iPhone5 ? "ScreenTutorialArmyHD" : "ScreenTutorialArmy")),
      cursorTouch_(overlay::Clip::create("CursorTouch")) {
    WK_NativeOverlay::fitDesignSpace(*tutorialScreen_);
    WK_NativeOverlay::layerFrontMenu->addChild(tutorialScreen_);
    onTap_ = tutorialScreen_->onClick.connect([this](auto&) { nextStep(); });

    cursorTouch_->setScale(WK_World::stageScale);
    // The hand lies over the control that it points at, so it must not take the touches itself.
    cursorTouch_->setInteractive(false);
    cursorTouch_->node("txt").visible = false;
    WK_NativeOverlay::layerMouse->addChild(cursorTouch_);

    // Hidden until notify() hears of the first squad, so that it cannot be used ahead of its step.
    panel_.node(unlockButton).visible = false;
    showStep();
}

// Both clips were added to shared layers outside the panel, so they have to be taken off here.
LaboratoryGuide::~LaboratoryGuide() {
    tutorialScreen_->removeFromParent();
    cursorTouch_->removeFromParent();
}

bool LaboratoryGuide::running() const {
    return step_ < steps.size();
}

LaboratoryGuide::Cue LaboratoryGuide::awaited() const {
    return running() ? steps[step_].cue : Cue::none;
}

// The first squad's slot is allowed during the whole guide, on top of the current step's own
// controls. Unused entries in controls are empty and are skipped. Once the guide is over,
// everything is allowed.
bool LaboratoryGuide::allows(const overlay::Node& control) const {
    const auto isControl = [&](std::string_view path) { return !path.empty() && panel_.findNode(path) == &control; };
    return !running() || isControl(firstSquadSlot) || std::ranges::any_of(steps[step_].controls, isControl);
}

void LaboratoryGuide::notify(Cue cue) {
    // Whatever state the squad is in, the button that the hand is about to point at has to be there.
    if (cue == Cue::firstSquad && (awaited() == Cue::firstSquad || awaited() == Cue::unlock))
        panel_.node(unlockButton).visible = true;
    // Pressing the squad again while the unlock is awaited shows the button above but does not
    // advance, since the cue is not the awaited one.
    if (cue == awaited())
        nextStep();
}

// When the awaited action cannot be carried out, the guide ends at once instead of waiting for it.
// The step is moved to the end first, so running() is already false when onEnd_ is called.
void LaboratoryGuide::refuse(Cue cue) {
    if (cue != awaited())
        return;
    step_ = steps.size();
    finish();
}

void LaboratoryGuide::nextStep() {
    ++step_;
    if (running())
        showStep();
    else
        finish();
}

void LaboratoryGuide::finish() {
    tutorialScreen_->visible = cursorTouch_->visible = false;
    // Stays last: the clips are hidden by then, and none of the callers touches the guide
    // afterwards.
    onEnd_();
}

void LaboratoryGuide::showStep() {
    const Step& step = steps[step_];
    // The text screen and the hand are never visible together. Hiding the screen during a cue also
    // stops stray taps on it from advancing the guide.
    tutorialScreen_->visible = step.cue == Cue::none;
    tutorialScreen_->text("info/tutorialText").setText(step.text);
    cursorTouch_->visible = step.cue != Cue::none;
    // The panel may still be sliding down, so the hand goes by where it comes to rest.
    const Point panelAtRest = WK_NativeOverlay::designOrigin();
    // With a scale of 2 and an origin of (10, 0), the hand at (203, 97) goes to (416, 194).
    cursorTouch_->moveTo(
        {step.hand.x * WK_World::stageScale + panelAtRest.x, step.hand.y * WK_World::stageScale + panelAtRest.y});
}

} // namespace game
