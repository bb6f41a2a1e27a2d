#pragma once

#include <string>

namespace tovalune::builder {

/// Redraws an SVG document in black lines on white, all `lineWidth` wide when the document is
/// `side` pixels wide. Each filled shape becomes white with an outline and hides what lies behind
/// it, so the areas that remain are closed. An unfilled shape becomes a line.
///
/// The `class` of a shape or a group asks for something else:
///
///     ink      solid black, as a pupil is
///     glint    white without an outline, as the light in a pupil is
///     shade    left out: it only makes sense in colour
///     joined   one outline around the whole, in which strokes keep their breadth
std::string outlined(const std::string& svg, int side, float lineWidth);

}  // namespace tovalune::builder
