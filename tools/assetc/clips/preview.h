#pragma once

#include "assetc/Project.h"

namespace assetc::clips {

/// A style sheet with which an SVG editor shows the palette colours that the clips name.
std::string previewStyleSheet(const Project& project);

} // namespace assetc::clips
