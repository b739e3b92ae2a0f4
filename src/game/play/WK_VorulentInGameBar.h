#pragma once

#include "game/core/WK_MenuBar.h"
#include "game/play/CommandButton.h"
#include "game/play/RunningSupports.h"

#include <string_view>

namespace platform::display {
struct TouchEvent;
}

namespace game {

struct WK_SquadXML;

/// The command bar along the bottom of a level. It shows the loadout, and it owns every tap on the map: a tap drops
/// the selected squad or casts the armed support. Its play state makes, steps and destroys it.
///
/// The sources are in `bar/`.
class WK_VorulentInGameBar : public WK_MenuBar {
public:
    enum class Action {
        squadSelected,
        squadPlaced,
        supportArmed,
        virusReleased,
        supportCast,
        /// The armed support was aimed at a tile that does not take it, and stays armed.
        supportRefused,
        cancelled,
    };

    void init() override;
    void update(int elapsedTime) override;
    void destroy() override;

    /// From now on taps on the map act.
    void initMouseListeners();
    /// An empty text hides the line.
    void writeEndingMessage(std::string_view text) const;

    /// Switches all buttons off, for the tutorial.
    void listenerSwitch1();
    /// Switches the squad buttons on.
    void listenerSwitch2();
    /// Switches the support buttons on.
    void listenerSwitch3();

    /// The player has just done this.
    Signal<Action> onAction;
    /// Set by the first virus or squad. The level cannot be lost before.
    bool levelStarted = false;

private:
    template <class Record>
    struct Slot {
        CommandButton button;
        std::shared_ptr<Record> xml;
    };
    using SquadSlot = Slot<WK_SquadXML>;
    using SupportSlot = Slot<WK_SpellXML>;

    void initClip() override;
    void initListeners() override;
    void destroyListeners() override;
    void getArmyPic();
    void getSpellPic();
    void updateCoolDowns(int elapsedTime);

    void selectSquad(SquadSlot& slot);
    void armSupport(SupportSlot& slot);
    void summonSpell(SupportSlot& slot);
    void cancel();
    void endSelection();
    void drawSpellOrUnitNearMouse() const;
    /// In screen pixels.
    static double circleSize(const WK_SpellXML& spell);

    void onTouch(const display::TouchEvent& event);
    /// The finger on the map, if any, will not tap when it lifts.
    void forgetTouch();
    void onInGameClick();
    void placeSquad(SquadSlot& slot);
    void useSpell(SupportSlot& slot);
    void createVirus(Point centre);
    static bool isOverGoodGround();
    static bool isEndless();

    /// Filled once by `init`, so pointers into them last.
    std::vector<SquadSlot> squadArray_;
    std::vector<SupportSlot> spellArray_;
    /// At most one of these is set. An armed support's circle shows until a touch ends, and then only under a finger.
    SquadSlot* selectedSquad_ = nullptr;
    SupportSlot* currentSpell_ = nullptr;
    RunningSupports running_;

    /// These three follow the touch: the selected squad's icon, the armed support's area, and the sign for "not here".
    std::shared_ptr<overlay::Clip> selectedClip_, circleArea_, crossSign_;
    bool clickBegin_ = false;
    Handles buttonListeners_;
};

} // namespace game
