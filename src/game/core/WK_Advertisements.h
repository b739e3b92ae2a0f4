#pragma once

namespace game {

/// The moments at which an advert service would act. None is attached, so no hook has any effect.
class WK_Advertisements {
public:
    /// Where the banner would stand: in the middle for the campaign, aside for the endless mode.
    static inline bool admobOnCenter = false;

    static void init() {}
    static void AdmobShow(bool /*suddenHide*/ = false, bool /*init*/ = false) {}
    static void AdmobRefresh() {}
    static void AdmobHide() {}
    /// The full-screen advert between levels.
    static void chartBoostShow() {}

    /// Shows the full-screen advert once enough levels have been started since the last one.
    static void showInterstitialIfDue();
};

} // namespace game
