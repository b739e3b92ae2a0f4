/*
 * Shows one news entry at a time in a panel at the top right. Paging goes through showEntry, which
 * keeps currIndex_ within the list and refills the title, text, page number and picture.
 */
#include "game/menus/WK_NewsBar.h"

#include "game/core/WK_World.h"
#include "game/core/numbers.h"
#include "platform/overlay/Clip.h"

#include <fmt/core.h>

namespace game {
namespace {

/// How far the panel reaches beyond the screen's right edge, and how far it stays below the top.
constexpr double overhang = 50;
constexpr double topMargin = 30;

} // namespace

void WK_NewsBar::initClip() {
    const double scale = WK_World::stageScale;
    clip2 = overlay::Clip::create("ScreenNews");
    clip2->setScale(scale);
    clip2->x = WK_World::stageScreenWidth - (clip2->width() - toInt(overhang * scale));
    clip2->y = toInt(topMargin * scale);
    hangAbovePlace();
    showEntry(0);
}

void WK_NewsBar::initListeners() {
    listeners += clip2->node("nextButton").onClick.connect([this](auto&) { showEntry(currIndex_ + 1); });
    listeners += clip2->node("prevButton").onClick.connect([this](auto&) { showEntry(currIndex_ - 1); });
    listeners += clip2->node("closeBut").onClick.connect([this](auto&) {
        world().playClickSound();
        hide();
    });
}

void WK_NewsBar::showEntry(int index) {
    const int count = static_cast<int>(WK_World::news.size());
    if (count == 0)
        return;
    // Adding count keeps the remainder from going negative: of 5 entries, -1 gives 4 and 5 gives
    // 0. An empty list has returned above, as a remainder by 0 is undefined.
    currIndex_ = (index + count) % count;
    const NewsEntry& entry = WK_World::news[currIndex_];
    clip2->text("title").setText(entry.name);
    clip2->text("description").setHtml("<font color='#663300'>" + entry.date + " :</font><br><br>" + entry.desc);
    clip2->text("page").setText(fmt::format("Page {}/{}", currIndex_ + 1, count));

    overlay::Clip& holder = clip2->clip("imagePlaceHolder");
    // The last entry's picture goes first, so an entry whose picClass yields no clip shows none.
    holder.removeChildren();
    if (const auto picture = overlay::Clip::create(entry.picClass))
        holder.addChild(picture);
}

} // namespace game
