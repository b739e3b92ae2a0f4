#pragma once

#include "assetc/SourceLine.h"

namespace assetc {

/// Renders one recipe as Ogg Vorbis:
///
///     sound CLASS PEAK              PEAK is the level of the loudest sample, in dB below full scale
///       at SECONDS SOX-EFFECTS...   one layer, usually beginning with "synth"; any number of them
///       then SOX-EFFECTS...         applied to the mix of the layers
std::string renderEffect(const SourceLine& recipe);

} // namespace assetc
