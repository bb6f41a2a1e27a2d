#pragma once

#include <vector>

#include "assets/builder/svg/StrokeSet.hpp"

namespace tovalune::builder {

/// Tells where a stroke starts and which way it goes.
struct Hint {
  Vec2 badge;      ///< The centre of the disc that bears the stroke's number.
  Polyline arrow;  ///< Runs along the stroke and ends at the arrow's tip.
};

/// How far, edging included, guides/hint.svg draws around a badge's centre and an arrow's line.
inline constexpr float kBadgeReach = 19;
inline constexpr float kArrowReach = 12;

/// A hint for each stroke, none covering another: badges as near the strokes' starts, and arrows
/// as early and as long, as that allows. Throws if there is no way.
std::vector<Hint> placeHints(const Strokes& strokes);

}  // namespace tovalune::builder
