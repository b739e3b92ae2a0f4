/*
 * Resets the shared counter and calls the interstitial hook once that counter has reached ten.
 */
#include "game/core/WK_Advertisements.h"

#include "game/core/WK_World.h"

namespace game {
namespace {

constexpr int levelsPerInterstitial = 10;

} // namespace

void WK_Advertisements::showInterstitialIfDue() {
    if (WK_World::chartBoostCountdown < levelsPerInterstitial)
        return;
    WK_World::chartBoostCountdown = 0;
    chartBoostShow();
}

} // namespace game
