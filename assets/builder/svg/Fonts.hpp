#pragma once

#include <string>

#include "assets/builder/core/Files.hpp"

namespace tovalune::builder {

/// The file of the installed font that fits a fontconfig pattern such as "M PLUS 1:style=Bold".
/// Throws if there is none, where a renderer would quietly take some other font.
Path fontFile(const std::string& pattern);

}  // namespace tovalune::builder
