#pragma once

#include <string_view>

/// The pack of every compiled asset, linked into the program so that it runs alone from any folder.
std::string_view embeddedAssets();
