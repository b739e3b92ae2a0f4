/*
 * Wraps single finger events in the waits that sliding panels and changing screens need, and
 * builds the way into a new game from them. Starting a game passes through the main menu, the save
 * slots, the name and the tutorial, waiting for each screen's state before touching it.
 */
#include "drive/player/menus.h"

#include "drive/Driver.h"
#include "drive/aim.h"
#include "platform/overlay/inspection.h"

#include <fmt/core.h>

namespace drive {
namespace {

Point centreOf(std::string_view path) {
    return Driver::visibleInstance(path).globalBounds().centre();
}

std::string firstEmptySlot(const Driver& driver) {
    for (int index = 0;; ++index) {
        std::string slot = fmt::format("slotLocal{}", index);
        // The first slot that cannot be pressed is taken as the end of the list, so the slots must
        // have slid into place before this is called.
        if (!driver.canPress(slot))
            throw Failure("every save slot is in use");
        if (driver.text(slot + "/title") == "New Game")
            return slot;
    }
}

/// Each page of the tutorial asks for a tap on the map, or names the button to press.
void followTutorial(Driver& driver) {
    driver.until("WK_TutorialState");
    pressAndWait(driver, "BlindWarning");
    hitHuman(driver);
    // Pages are told apart by their wording, and the loop ends once the popup is gone. A page with
    // neither phrase gets the tap on the map.
    while (platform::overlay::findInstance("PopupTutorial/txt")) {
        const std::string page = driver.text("PopupTutorial/txt");
        if (page.find("tap the zombie icon") != std::string::npos)
            driver.press("unitButton0");
        else if (page.find("tap the icon") != std::string::npos)
            driver.press("spellButton1");
        else
            missHumans(driver);
        driver.step(slideFrames);
    }
    driver.until("WK_GameMenuChooser", 3 * Driver::defaultPatience);
}

} // namespace

void pressWhenReady(Driver& driver, std::string_view path) {
    driver.until([&] { return driver.canPress(path); }, path);
    driver.press(path);
}

void pressAndWait(Driver& driver, std::string_view path) {
    pressWhenReady(driver, path);
    driver.step(slideFrames);
}

void drag(Driver& driver, std::string_view fromPath, std::string_view toPath) {
    // Both ends are looked up before the finger goes down. Press, move and release then each get a
    // frame of their own.
    const Point to = centreOf(toPath);
    driver.down(0, centreOf(fromPath));
    driver.step();
    driver.move(0, to);
    driver.step();
    driver.up(0);
    driver.step();
}

void confirmAnyDialog(Driver& driver) {
    if (driver.canPress("WarningSmall/okButton"))
        driver.press("WarningSmall/okButton");
}

void startNewGame(Driver& driver) {
    driver.until("WK_MainMenuState");
    pressWhenReady(driver, "playButton");
    driver.until("WK_ProfileState");
    driver.step(slideFrames);
    driver.press(firstEmptySlot(driver));
    driver.until("WK_ChooseNameState");
    pressWhenReady(driver, "okButton");
    followTutorial(driver);
}

} // namespace drive
