#pragma once

#include "assets/builder/svg/StrokeSet.hpp"
#include "engine/Random.hpp"

namespace tovalune::builder {

/// How far children's letters stray from the guide's, beyond the sway of an unsteady finger. Each
/// is the most either way; shares are of the size they change, and lengths are in units of the
/// stroke box.
struct HandRanges {
  float letterWidth = 0.15f;
  float letterHeight = 0.15f;
  float letterSlantDegrees = 8;
  float strokeMove = 8;
  float strokeSize = 0.2f;
  float strokeTurnDegrees = 10;
  float strokeLength = 0.15f;  ///< stopping short or running on
};

/// The hands that the markers are made for, and judged by.
inline constexpr HandRanges kChildrensHands{};

/// The strokes as one hand writes them, each change drawn evenly from its range. The letter is
/// widened and slanted about its middle, and each stroke is lengthened at its end, then resized and
/// turned about its own middle and moved. `unit` is the length of a unit of the stroke box; y may
/// run either way.
Strokes handWritten(const Strokes& strokes, float unit, const HandRanges& ranges, Random& random);

}  // namespace tovalune::builder
