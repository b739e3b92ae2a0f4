#pragma once

#include "game/core/DropPanel.h"

namespace platform::display {
class Bitmap;
}

namespace game {

/// Shows the picture that the HUD took of the level. The game is paused until the dialog has slid away.
class WK_ScreenCaptureBar : public DropPanel {
public:
    /// From `show` until `hide` begins or the dialog is destroyed.
    static inline bool shown = false;

    /// Fits a picture into the frame, in place of the last. Hiding the dialog releases it.
    void addBitmap(display::Bitmap bitmap);
    void show() override;
    void hide() override;
    void destroy() override;

private:
    void initClip() override;
    void initListeners() override;
    void resumePlay() const;

    bool cursorInitialVisible_ = false;
};

} // namespace game
