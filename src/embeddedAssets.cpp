/*
 * Embeds the asset pack as read-only data when assembled, and returns a view between its two
 * labels without copying.
 */
#include "embeddedAssets.h"

asm(".pushsection .rodata\n"
    "assetPackBegin:\n"
    ".incbin \"" ASSET_PACK "\"\n"
    "assetPackEnd:\n"
    ".popsection\n");

extern "C" const char assetPackBegin[];
extern "C" const char assetPackEnd[];

std::string_view embeddedAssets() {
    return {assetPackBegin, assetPackEnd};
}
