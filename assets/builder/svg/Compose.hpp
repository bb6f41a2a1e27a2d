#pragma once

#include <map>
#include <string>

#include "assets/builder/core/Files.hpp"
#include "assets/builder/svg/IconSet.hpp"
#include "assets/builder/svg/StrokeSet.hpp"

namespace tovalune::builder {

/// What stands for each `{{key}}` in a drawing.
using Values = std::map<std::string, std::string, std::less<>>;

/// Makes a drawing into an SVG document that needs no other file. Every `{{key}}` in an attribute
/// or a text is filled in, and every `<image>` gives way to the vectors that its `href` names:
///
///     icon:dog       an icon
///     strokes:あ     kana or a number, written with the image's `color` and `stroke-width`
///     other.svg      another drawing, to which the image's attributes are further values
///
/// Throws if a value, icon, character, file or font is missing.
std::string compose(const Path& drawing, const Values& values, const IconSet& icons,
                    const StrokeSet& strokes);

}  // namespace tovalune::builder
