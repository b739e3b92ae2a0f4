#pragma once

#include "assetc/clips/Element.h"

namespace assetc::clips {

/// Replaces each `{name}` by that variable's text and each `{formula}` by its value. Mistakes fail at `where`.
std::string substitute(const std::string& text, const Attributes& variables, const Element& where);

} // namespace assetc::clips
