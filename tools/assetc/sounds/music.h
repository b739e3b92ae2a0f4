#pragma once

#include "assetc/Project.h"

namespace assetc {

/// Renders a tune in ABC notation as Ogg Vorbis that loops without a seam and is as loud as every other
/// track. A tune keeps one metre and tempo, and plays for at least 30 seconds.
std::string renderTune(const fs::path& source);

} // namespace assetc
