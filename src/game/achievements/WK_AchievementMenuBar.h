#pragma once

#include "game/core/DropPanel.h"

#include <vector>

namespace game {

struct WK_AchievementXML;

/// The list of achievements with their progress, six to a page. Holding a row shows its condition and reward.
class WK_AchievementMenuBar : public DropPanel {
public:
    void destroy() override;

    /// How far the profile has come: 1 or more once the condition is met, and -1 for a record that sets none.
    static double getPercentage(WK_AchievementXML& record);

private:
    struct Row {
        std::shared_ptr<WK_AchievementXML> record;
        std::shared_ptr<overlay::Clip> clip;
    };

    void initClip() override;
    void initListeners() override;
    void close();
    int maxPage() const;
    void turnPage(int step);
    void showPage();

    std::vector<Row> achievementArray_;
    int pageIndex_ = 0;
};

} // namespace game
