/*
 * Builds one row for each achievement record and shows them a page at a time. initClip makes the
 * rows once; showPage then moves, fills and attaches only those of the current page, while the
 * listeners cover every row. Progress and hints come from the same Goal functions that decide the
 * grants, with the endless wave and shields handled here. pageIndex_ is the state that turning
 * pages changes.
 */
#include "game/achievements/WK_AchievementMenuBar.h"

#include "game/achievements/Goal.h"
#include "game/core/WK_ToolTip.h"
#include "game/core/WK_World.h"
#include "game/core/numbers.h"
#include "game/data/WK_AchievementXML.h"
#include "game/profile/WK_Status.h"
#include "game/worldmap/WK_WorldMapState.h"
#include "platform/overlay/Clip.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr int maxAchievement = 6;
constexpr int columns = 2;
constexpr Point rowPitch{220, 70};
constexpr double barWidth = 129;
constexpr overlay::Rgb unearnedColour = 0x666666;
constexpr int narrowTip = 100;
constexpr int wideTip = 110;

void addPicture(overlay::Clip& holder, const WK_AchievementXML& record) {
    const auto picture = overlay::Clip::create(record.clip);
    if (!picture)
        return;
    holder.addChild(picture);
    if (record.achieved)
        return;
    picture->filters.colours = overlay::ColourMatrix::solid(unearnedColour);
    holder.addChild(overlay::Clip::create("PhotoQuestion2"));
}

void fillRow(overlay::Clip& row, WK_AchievementXML& record) {
    row.gotoAndStop(record.achieved ? "achieved" : "open");
    row.text("title").setText(record.name);
    // Rows outlive a page turn, so the picture is added only while the holder is empty; otherwise
    // each visit would stack another.
    if (overlay::Clip& holder = row.clip("placeHolder"); holder.children().empty())
        addPicture(holder, record);

    // The clamp turns the -1 of a record without a condition into an empty bar and anything above
    // 1 into a full one. At 0.5 the bar is 64.5 wide.
    const double progress = record.achieved ? 1 : std::clamp(WK_AchievementMenuBar::getPercentage(record), 0.0, 1.0);
    row.node("bar").setWidth(barWidth * progress);
    row.text("progress").setText(record.achieved ? "Completed" : fmt::format("{} %", toInt(progress * 100)));
}

void explain(WK_AchievementXML& record) {
    const auto showTip = [&](const std::string& condition, int width) {
        const std::string costume = record.priceCostume.empty() ? "" : "+" + record.priceCostume;
        world().toolTip->show(fmt::format("{}\n\n+{} gold\n{}", condition, record.price, costume), width);
    };
    // Goal knows no shield condition, so its text is made here, after the battle conditions but
    // ahead of the other lifetime ones.
    if (record.collectTotalShield > 0 && !battleGoal(record))
        showTip(fmt::format("Collect {} shields", record.collectTotalShield), narrowTip);
    else if (const auto goal = lifetimeGoal(record))
        showTip(goal->hint, narrowTip);
    else if (record.bestEndlessWave > 0)
        showTip(record.description + "\n(endless mode)", wideTip);
    else if (const auto city = cityGoal(record))
        showTip(city->hint, wideTip);
}

} // namespace

double WK_AchievementMenuBar::getPercentage(WK_AchievementXML& record) {
    if (const auto goal = lifetimeGoal(record))
        return goal->progress;
    // The cast keeps the fraction: 5 waves of 10 give 0.5, where integers would give 0.
    if (record.bestEndlessWave > 0)
        return static_cast<double>(world().playerStatus->bestEndlessWave) / record.bestEndlessWave;
    const auto city = cityGoal(record);
    return city ? city->progress : -1;
}

void WK_AchievementMenuBar::initClip() {
    hangClip("ScreenAchievements");
    clip2->text("menuTM/screenTitle").setText("Achievements");
    for (const auto& record : world().allAchievements) {
        achievementArray_.push_back({record, overlay::Clip::create("AchievementBar")});
        achievementArray_.back().clip->name = fmt::format("row{}", achievementArray_.size() - 1);
    }
    showPage();
}

void WK_AchievementMenuBar::initListeners() {
    listeners += clip2->node("menuCM/nextButton").onPress.connect([this](auto&) { turnPage(1); });
    listeners += clip2->node("menuCM/prevButton").onPress.connect([this](auto&) { turnPage(-1); });
    listeners += clip2->node("backButton").onPress.connect([this](auto&) { close(); });
    listeners += onHidden.connect(WK_WorldMapState::restoreMenu);
    for (const Row& row : achievementArray_) {
        // The shared pointer is copied, so the record lives as long as the listener.
        listeners += row.clip->onPress.connect([record = row.record](auto&) { explain(*record); });
        listeners += row.clip->onLeave.connect([](auto&) { world().toolTip->hide(); });
    }
}

void WK_AchievementMenuBar::destroy() {
    DropPanel::destroy();
    // Without this, a later initClip would append to the old rows and list each record twice.
    achievementArray_.clear();
}

void WK_AchievementMenuBar::close() {
    world().playClickSound();
    if (const auto worldMap = WK_WorldMapState::current())
        worldMap->hideAchievement();
    else
        hide();
}

int WK_AchievementMenuBar::maxPage() const {
    // Rounds up, with one page for an empty list: 13 rows give 18 / 6 = 3, and 12 give 17 / 6 = 2.
    return std::max(1, (static_cast<int>(achievementArray_.size()) + maxAchievement - 1) / maxAchievement);
}

void WK_AchievementMenuBar::turnPage(int step) {
    // Adding maxPage keeps the left side from going negative, as % would keep the sign: back from
    // page 0 of 3 is (0 - 1 + 3) % 3 = 2.
    pageIndex_ = (pageIndex_ + step + maxPage()) % maxPage();
    showPage();
}

void WK_AchievementMenuBar::showPage() {
    overlay::Clip& page = clip2->clip("menuCM/placeHolder");
    page.removeChildren();
    const int first = pageIndex_ * maxAchievement;
    for (int slot = 0; slot < maxAchievement && first + slot < std::ssize(achievementArray_); ++slot) {
        const Row& row = achievementArray_[first + slot];
        const int line = slot / columns;
        row.clip->moveTo({rowPitch.x * (slot % columns), rowPitch.y * line});
        fillRow(*row.clip, *row.record);
        page.addChild(row.clip);
    }
    clip2->text("menuCM/pageNumber").setText(fmt::format("Page {}/{}", pageIndex_ + 1, maxPage()));
}

} // namespace game
