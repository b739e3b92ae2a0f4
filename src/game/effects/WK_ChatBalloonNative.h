#pragma once

#include "game/core/aliases.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::overlay {
class Clip;
class TextField;
} // namespace platform::overlay

namespace game {

struct WK_CharXML;

/// A unit's speech balloon, with the lines of the chat record that the unit's record names. At most two balloons
/// show at once, apart from a hero's greeting. The unit owns its balloon, steps it and places `clip`.
class WK_ChatBalloonNative {
public:
    WK_ChatBalloonNative(overlay::Clip& parent, const WK_CharXML& charXML);
    WK_ChatBalloonNative(const WK_ChatBalloonNative&) = delete;
    WK_ChatBalloonNative& operator=(const WK_ChatBalloonNative&) = delete;
    ~WK_ChatBalloonNative() { destroy(); }

    void update(int elapsedTime);
    void showGotHitText() { showSituation(gotHit_); }
    void showDieText() { showSituation(die_); }
    void showSpecialText() { showSituation(special_); }
    /// Returns the line's time in ms; 0 when it has none or was refused.
    int showSummonText(bool hero = false);
    /// Idle lines come from the panic list from now on.
    void changeToPanicMode() { panicMode = true; }
    void hide();
    void destroy();

    std::shared_ptr<overlay::Clip> clip;

private:
    using Lines = std::vector<std::string>;

    void showNormalText();
    void showSituation(const Lines& lines);
    void show(const std::string& line, bool justShowIt = false);
    void fit(const std::string& line);

    std::shared_ptr<overlay::TextField> textField_;
    Lines normal_, panic_, gotHit_, die_, special_;
    Lines summonTexts_, summonSounds_;
    std::vector<int> summonTimes_;

    bool panicMode = false;
    bool readyToShow_ = false;
    bool idleLinesAllowed_ = true;
    bool mainWaitDue_ = true;
    bool idleWaitDue_ = true;
    int delay = 0;
    int delayCounter = 0;
    int normalDelay = 0;
    int normalDelayCounter = 0;
};

} // namespace game
