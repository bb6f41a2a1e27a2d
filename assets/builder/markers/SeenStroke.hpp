#pragma once

#include <vector>

#include "assets/builder/svg/Polyline.hpp"

namespace tovalune::builder {

/// How a right try may begin and end a stroke: anywhere on the stroke's first and last
/// `endRoom`, or also as far before its start and past its end.
enum class Ends { withinRoom, runningOn };

/// A stroke as the check sees a try at it. A try that keeps within d of the stroke shows the check
/// touches that keep within d + `smoothing` of it: the smoothed curve is a blend of three touches
/// in a row, which cuts a little into the bends of the stroke.
struct SeenStroke {
  /// A unit apart, or a little more.
  static constexpr float kSpacing = 1;

  /// With `Ends::runningOn`, the points run on past the stroke's ends.
  explicit SeenStroke(const Polyline& stroke, Ends ends = Ends::withinRoom);

  Polyline points;
  /// For each point: how much farther from it than the try itself a smoothed touch may lie, at any
  /// speed up to the fastest finger's.
  std::vector<float> smoothing;
  float spacing = kSpacing;  ///< between two points
  /// The last point at which a right try may come down, and the first at which it may lift.
  std::size_t lastStart = 0;
  std::size_t firstEnd = 0;

  float length() const { return spacing * static_cast<float>(points.size() - 1); }
};

}  // namespace tovalune::builder
