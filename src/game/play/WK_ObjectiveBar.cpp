/*
 * Fills and slides in one panel that describes a city. showDescription() stores the region, and
 * the later steps read it: the challenge rows, the infect button and onInfect(), which starts the
 * level. The panel adapts to the current game state. On the world map it can offer the infect
 * button, while in a campaign level it hides the level's hint finger and starts time again when
 * closed.
 */
#include "game/play/WK_ObjectiveBar.h"

#include "game/core/WK_Advertisements.h"
#include "game/core/WK_GameManager.h"
#include "game/core/WK_TextureManager.h"
#include "game/core/WK_ToolTip.h"
#include "game/core/WK_World.h"
#include "game/data/WK_Parser.h"
#include "game/level/LevelFile.h"
#include "game/play/WK_VorulentInGameState.h"
#include "game/play/challengeText.h"
#include "game/profile/WK_Status.h"
#include "platform/overlay/Clip.h"

namespace game {
namespace {

constexpr std::size_t challengeRows = 4;
constexpr int achievedFrame = 1;
constexpr int openFrame = 2;
constexpr int tooltipWidth = 100;

std::string inRow(const std::string& name, std::size_t row) {
    return name + std::to_string(row);
}

// False as well while there is no current state.
bool currentStateIs(StateKind kind) {
    const auto& state = WK_GameManager::getInstance().currentState;
    return state && state->kind() == kind;
}

// Sums the totals of the level's squads, so totals of 10 and 15 give "25". The level list is asked
// first, and a region whose level is not in it gets an empty text without a file being loaded.
std::string populationText(const WK_RegionMapXML& region) {
    if (!world().parser->levelList.find(region.levelName))
        return "";
    int population = 0;
    for (const auto& squad : LevelFile::loadSquads(region.levelName))
        population += squad.total;
    return std::to_string(population);
}

// The text was put on the shield by showChallenges(). An empty one opens no tooltip.
void showShieldTooltip(const overlay::Clip& shield) {
    if (const std::string description = shield.textValue("description"); !description.empty())
        world().toolTip->show(description, tooltipWidth, overlay::Align::centre, true);
}

} // namespace

void WK_ObjectiveBar::init() {
    DropPanel::init();
    // No region is set on a new panel, so this blanks the rows and hides the shields until
    // showDescription() fills them.
    showChallenges();
    showInfectButton(false);
    const auto& profile = world().playerStatus;
    if (profile && !forceHideCursor && profile->firstTutorial < 1)
        initCursor();
}

void WK_ObjectiveBar::initClip() {
    hangClip("MapStats");
    // Starting hidden lets the first show() see that the panel was not on screen, and so remember
    // the state of the level's finger.
    clip2->visible = false;
}

void WK_ObjectiveBar::initListeners() {
    for (std::size_t row = 0; row < challengeRows; ++row) {
        overlay::Clip& shield = clip2->clip(inRow("shield", row));
        // The shield is captured by reference, so this connection must not outlive clip2.
        listeners += shield.onPress.connect([&shield](auto&) { showShieldTooltip(shield); });
        listeners += shield.onLeave.connect([](auto&) { world().toolTip->hide(); });
    }
    // The level's finger comes back on this signal; hide() itself does not touch it.
    listeners += onHidden.connect([this] { restoreLevelCursor(); });
    listeners += clip2->node("closeBut").onPress.connect([this](auto&) { onClose(); });
    listeners += clip2->node("mediumButton").onPress.connect([this](auto&) { onInfect(); });
}

void WK_ObjectiveBar::initCursor() {
    cursor_ = overlay::Clip::create("CursorTouch");
    // The finger lies over the button, so it must not take the presses meant for it.
    cursor_->setInteractive(false);
    cursor_->node("txt").visible = false;
    const overlay::Node& button = clip2->node("mediumButton");
    // Centre of the button: at x 100 with a width of 60, the finger goes to 130.
    cursor_->moveTo({button.x + button.width() / 2, button.y + button.height() / 2});
    clip2->addChild(cursor_);
}

void WK_ObjectiveBar::destroy() {
    DropPanel::destroy();
    forceHideCursor = false;
}

// The region must not be null, as it is read at once. It is stored first because showChallenges()
// works from region_, and show() comes last because it looks at the infect button to decide
// whether the finger appears.
void WK_ObjectiveBar::showDescription(std::shared_ptr<WK_RegionMapXML> region) {
    region_ = std::move(region);
    WK_TextureManager::useTextureNumber = region_->useTextureNumber;
    clip2->text("townName").setText(region_->name);
    clip2->text("brief").setHtml(region_->description);
    clip2->text("population").setText(populationText(*region_));
    showChallenges();
    showInfectButton(currentStateIs(StateKind::worldMap) && !region_->locked && !region_->destroyed);
    // A town without a picture gets the village of the first frame, not the picture of the town shown before it.
    clip2->clip("towns").gotoAndStop(1);
    clip2->clip("towns").gotoAndStop(region_->town);
    show();
}

void WK_ObjectiveBar::showChallenges() const {
    for (std::size_t row = 0; row < challengeRows; ++row) {
        // Rows beyond the region's challenges get null. With two challenges, rows 2 and 3 lose
        // their text and their shield, so nothing stays from the city shown before.
        const Challenge* challenge =
            region_ && row < region_->achievements.size() ? &region_->achievements[row] : nullptr;
        const auto text = challenge ? challengeText(*challenge) : std::nullopt;
        clip2->text(inRow("reqText", row)).setHtml(text ? text->row : "");
        overlay::Clip& shield = clip2->clip(inRow("shield", row));
        shield.visible = text.has_value();
        if (text) {
            shield.setValue("description", text->tooltip);
            shield.gotoAndStop(challenge->achieved ? achievedFrame : openFrame);
        }
    }
}

void WK_ObjectiveBar::showInfectButton(bool visible) const {
    clip2->node("mediumButton").visible = clip2->node("mediumShield").visible = visible;
}

void WK_ObjectiveBar::show() {
    const bool wasShowing = clip2->visible;
    DropPanel::show();
    WK_Advertisements::AdmobShow();
    if (cursor_)
        cursor_->visible = clip2->node("mediumButton").visible;
    if (const auto cursor = WK_VorulentInGameState::hintFinger(); cursor && currentStateIs(StateKind::campaign)) {
        // A panel that is still on screen has hidden the finger itself.
        if (!wasShowing)
            levelCursorWasVisible_ = cursor->visible;
        cursor->visible = false;
    }
}

void WK_ObjectiveBar::hide() {
    if (cursor_)
        cursor_->visible = false;
    DropPanel::hide();
}

void WK_ObjectiveBar::restoreLevelCursor() const {
    if (const auto cursor = WK_VorulentInGameState::hintFinger())
        cursor->visible = levelCursorWasVisible_;
}

// The HUD stops time before it opens this panel, so closing it inside a level must start the game
// again. Other states, such as the world map, are left as they are.
void WK_ObjectiveBar::onClose() {
    world().playClickSound();
    hide();
    if (currentStateIs(StateKind::campaign) || currentStateIs(StateKind::tutorial)) {
        world().timeMultiplier = 1;
        world().resumeGame();
    }
}

void WK_ObjectiveBar::onInfect() const {
    world().playClickSound();
    // Ignored while the gate moves, so a tap during a change of state does not ask for another
    // one.
    if (!region_ || region_->locked || WK_GameManager::getInstance().gateMoving())
        return;
    // Region and difficulty are set before the change, so they are in place for the level state.
    world().currentRegionXML = region_;
    WK_World::difficulty = Difficulty::medium;
    changeTo<WK_VorulentInGameState>();
}

} // namespace game
