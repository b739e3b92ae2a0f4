#pragma once

#include "assetc/Project.h"

namespace assetc {

/// Renders a tune in ABC notation as Ogg Vorbis that loops without a seam and is as loud as every other
/// track, in stereo and mixed to mono. A tune keeps one metre and tempo, plays for at least 30 seconds and
/// keeps its voices in phase between the two channels.
std::string renderTune(const fs::path& source);

} // namespace assetc
