/*
 * Brings the game up: it puts the world's root layer on the stage, covers the margins, prepares
 * the rating prompt, reads the news and starts the parser. When parsing is complete,
 * `onParsingComplete` sets the first state and starts the updates.
 */
#include "game/Vorul2Core.h"

#include "game/core/WK_GameManager.h"
#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_World.h"
#include "game/data/WK_Parser.h"
#include "game/menus/WK_CrestwoldIntro.h"
#include "platform/display/Stage.h"
#include "platform/overlay/Clip.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/storeRating.h"
#include "platform/runtime/xml.h"

namespace game {
namespace {

// Covers the margins around the stage in black. The side bars include the corners, so the upper
// and lower ones span only the stage's width and nothing overlaps.
void drawLetterbox() {
    const double left = WK_World::stageOffsetX;
    const double top = WK_World::stageOffsetY;
    const double width = WK_World::stageScreenWidth;
    const double height = WK_World::stageScreenHeight;
    const Rect bars[] = {{-left, -top, left, height + 2 * top},
                         {width, -top, left, height + 2 * top},
                         {0, -top, width, top},
                         {0, height, width, top}};
    // A shape for each bar, since one around all four would be blended over the whole screen in every frame.
    for (const Rect& bar : bars) {
        // With offsets of 50 and 0, for example, only the two side bars are drawn, as the other
        // two have no height.
        if (bar.width == 0 || bar.height == 0)
            continue;
        const auto shape = overlay::Graphics::create();
        shape->beginFill(0x000000);
        shape->drawRect(bar);
        WK_NativeOverlay::layerFrame->addChild(shape);
    }
}

void onParsingComplete() {
    // The state is in place before updating starts, so the first update already finds it.
    WK_GameManager::getInstance().changeGameStateInstant(std::make_shared<WK_CrestwoldIntro>());
    world().startUpdating();
}

} // namespace

void Vorul2Core::startUp() {
    display::stage().addChild(world().layerRoot);
    drawLetterbox();
    initRateBox();
    processWeb(runtime::loadXml("tables/News.xml"));
}

void Vorul2Core::initRateBox() {
    if (!runtime::storeRating::isSupported()) {
        runtime::trace("rate box not supported");
        return;
    }
    runtime::storeRating::configure({.applicationId = "org.example.weskan.vorulent",
                                     .store = "Android",
                                     .automatic = true,
                                     .daysUntilPrompt = 3,
                                     .daysBeforeReminding = 5,
                                     .title = "Rate Vorulent",
                                     .message = "If you like Vorulent, please rate it 5 stars!",
                                     .rateLabel = "Rate Now",
                                     .declineLabel = "Don't ask again",
                                     .laterLabel = "Ask me later"});
    // Reached only where ratings are supported, and after `configure`, so a launch is never
    // reported without the settings.
    onActivate_ = runtime::onActivate().connect(runtime::storeRating::applicationLaunched);
}

void Vorul2Core::processWeb(const pugi::xml_document& xml) {
    // Missing elements do no harm: without "newss" the loop doesn't run, and a missing field
    // becomes an empty string.
    for (const pugi::xml_node entry : xml.document_element().child("newss").children("news"))
        WK_World::news.push_back({entry.child_value("name"), entry.child_value("date"), entry.child_value("desc"),
                                  entry.child_value("picClass")});

    world().loadParser();
    // Connected after `loadParser`, which has to provide the parser, and before `init`, or a
    // signal sent during parsing would find no listener. The handle is held only until this
    // function returns.
    const Handle listening = world().parser->parsingComplete.connect(onParsingComplete);
    world().parser->init();
}

} // namespace game
