/*
 * Shows a unit's lines in a balloon and times them. `update` runs the main timer through a random
 * wait, after which the balloon is ready for a line, and later hides the line and asks for a new
 * wait. A second timer, for small talk, runs only while the balloon is ready; events bring their
 * lines through `showSituation` and `showSummonText`. All balloons share one count of those on
 * show, which limits how many units talk at once.
 */
#include "game/effects/WK_ChatBalloonNative.h"

#include "game/core/WK_World.h"
#include "game/core/chance.h"
#include "game/core/counters.h"
#include "game/data/WK_Parser.h"
#include "platform/audio/audio.h"
#include "platform/overlay/Clip.h"

#include <utility>

namespace game {
namespace {

constexpr int maxTexts = 2;
constexpr double textWidth = 60;
constexpr double padding = 10;
constexpr double textInset = 5;
constexpr int longestMainWait = 15000;
constexpr int longestIdleWait = 10000;
constexpr int showTime = 3000;
constexpr double lineDrawFactor = 1000;
constexpr double waitDrawFactor = 100000;

int shownBalloons = 0;

bool roomForAnother() {
    return shownBalloons < maxTexts;
}

std::vector<std::string> valuesOf(const ArrayList& list, std::string_view key = "text") {
    std::vector<std::string> values;
    for (const ArrayEntry& entry : list)
        if (entry.has(key))
            values.push_back(entry.text(key));
    return values;
}

const std::string& randomLine(const std::vector<std::string>& lines) {
    return lines[randomIndex(lines.size(), lineDrawFactor)];
}

} // namespace

WK_ChatBalloonNative::WK_ChatBalloonNative(overlay::Clip& parent, const WK_CharXML& charXML)
    : clip(overlay::Clip::create("BaloonChat")),
      textField_(overlay::TextField::create(
          {.font = overlay::Font::display, .align = overlay::Align::centre, .wrap = true}, textWidth)) {
    textField_->name = "text";
    clip->addChild(textField_);
    clip->node("balloon").setWidth(textWidth + 2 * padding);
    clip->y = charXML.chatOffset;
    clip->visible = false;
    parent.addChild(clip);

    const auto chat = world().parser->chatParser.things.find(charXML.chat);
    if (!chat)
        return;
    normal_ = valuesOf(chat->normal);
    panic_ = valuesOf(chat->panic);
    gotHit_ = valuesOf(chat->gotHit);
    die_ = valuesOf(chat->die);
    special_ = valuesOf(chat->special);
    summonTexts_ = valuesOf(chat->summon);
    summonSounds_ = valuesOf(chat->summon, "sfx");
    std::erase_if(summonSounds_, [](const std::string& sound) { return !audio::exists(sound); });
    for (const ArrayEntry& entry : chat->summon)
        if (entry.has("chatTime"))
            summonTimes_.push_back(entry.integer("chatTime"));
}

/// A balloon waits until it is ready, then for a line to say, shows it and waits again.
void WK_ChatBalloonNative::update(int elapsedTime) {
    // `exchange` clears the request as it reads it, so each request draws one wait.
    if (std::exchange(mainWaitDue_, false)) {
        delay = randomIndex(longestMainWait, waitDrawFactor);
        delayCounter = 0;
    }
    if (std::exchange(idleWaitDue_, false)) {
        normalDelay = randomIndex(longestIdleWait, waitDrawFactor);
        normalDelayCounter = 0;
    }
    if (!clip->visible && readyToShow_ && idleLinesAllowed_) {
        normalDelayCounter += elapsedTime;
        if (normalDelayCounter >= normalDelay) {
            showNormalText();
            // Set even if no line was shown, so a balloon refused for lack of room tries again
            // after a new wait.
            idleWaitDue_ = true;
        }
    }
    // The main timer stands still until a line is shown; `show` clears the flag, and the timer
    // then measures `showTime`.
    if (readyToShow_)
        return;
    if (!hasWaited(delayCounter, delay, elapsedTime))
        return;
    if (clip->visible) {
        mainWaitDue_ = true;
        hide();
    } else {
        readyToShow_ = true;
        delay = showTime;
    }
}

void WK_ChatBalloonNative::showNormalText() {
    // A unit without normal lines stays silent in panic mode too.
    const Lines& lines = panicMode ? panic_ : normal_;
    if (roomForAnother() && !normal_.empty() && !lines.empty())
        show(randomLine(lines));
}

/// Once something has happened to a unit it makes no more small talk, whether or not it got to say the line.
void WK_ChatBalloonNative::showSituation(const Lines& lines) {
    if (!roomForAnother() || lines.empty() || clip->visible)
        return;
    show(randomLine(lines));
    idleLinesAllowed_ = false;
}

int WK_ChatBalloonNative::showSummonText(bool hero) {
    if (summonTexts_.empty())
        return 0;
    const std::size_t index = randomIndex(summonTexts_.size(), lineDrawFactor);
    if (!hero && !roomForAnother())
        return 0;
    show(summonTexts_[index], hero);
    // Lifts the ban on small talk that `showSituation` sets.
    idleLinesAllowed_ = true;
    if (hero && index < summonSounds_.size() && WK_World::currentInGame.is(StateKind::campaign))
        world().playEffect(summonSounds_[index]);
    return index < summonTimes_.size() ? summonTimes_[index] : 0;
}

// `justShowIt` skips the wait but not the test for a visible line, which keeps one balloon from
// being counted twice. A greeting forced during a wait stays until that wait ends.
void WK_ChatBalloonNative::show(const std::string& line, bool justShowIt) {
    if (clip->visible || !(justShowIt || readyToShow_))
        return;
    fit(line);
    clip->visible = true;
    readyToShow_ = false;
    ++shownBalloons;
}

/// The bubble grows upward from the clip's origin.
void WK_ChatBalloonNative::fit(const std::string& line) {
    textField_->setText(line);
    const double height = textField_->textHeight() + 2 * padding;
    clip->node("balloon").setHeight(height);
    // A text 20 high gives a bubble of 40, with the text at x -30 and y -35.
    textField_->moveTo({-textWidth / 2, -(height - textInset)});
}

void WK_ChatBalloonNative::hide() {
    // Only a visible balloon lowers the count, so the destructor may follow an earlier `destroy`.
    if (std::exchange(clip->visible, false))
        --shownBalloons;
}

void WK_ChatBalloonNative::destroy() {
    hide();
    clip->removeFromParent();
}

} // namespace game
