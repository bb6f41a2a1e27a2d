#pragma once

#include <vector>

#include "assets/builder/svg/Polyline.hpp"

namespace tovalune::builder {

/// The stretch before a release that may go unjudged, for a try that keeps within `distance` of
/// the stroke. The scenes smooth the touches once a drawing tick, and the smoothed curve ends half
/// a touch behind the finger, so at the fastest finger the last two touches before the release,
/// and half the one before them, may never be smoothed. A touch that lingers too near the last one
/// to count holds the curve back further, by as much of the stroke as lies within reach of both.
/// The release itself is judged, as it is.
float unseenEnd(float distance);

/// How much longer that stretch is for each unit of the distance.
inline constexpr float kUnseenPerDistance = 2;

/// A stroke as the check sees a try at it. A try that keeps within d of the stroke shows the check
/// touches that keep within d + `smoothing` of it: the smoothed curve is a blend of three touches
/// in a row, which cuts a little into the bends of the stroke.
struct SeenStroke {
  /// A unit apart, or a little more.
  static constexpr float kSpacing = 1;

  explicit SeenStroke(const Polyline& stroke);

  Polyline points;
  /// For each point: how much farther from it than the try itself a smoothed touch may lie, at any
  /// speed up to the fastest finger's.
  std::vector<float> smoothing;
  float spacing = kSpacing;  ///< between two points

  float length() const { return spacing * static_cast<float>(points.size() - 1); }
};

}  // namespace tovalune::builder
