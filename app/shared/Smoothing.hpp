#pragma once

#include <vector>

#include "engine/Geometry.hpp"

namespace tovalune {

/// Turns the points of a moving finger into a dense, smooth curve, a stretch at a time. The curve
/// is made of quadratic pieces from midpoint to midpoint, so while the finger moves it ends half a
/// step behind it; once the finger lifts, it is finished up to the lift.
class StrokeSmoother {
 public:
  /// A point counts only if it is farther than this from the last one that did.
  static constexpr float kMinPointStep = 1.5f;

  /// Begins a stroke, and drops what is left of the one before.
  void start(Vec2 point);

  /// Says whether the point counted.
  bool add(Vec2 point);

  /// The last point that counted.
  Vec2 lastPoint() const { return rawPoints_.back(); }

  /// The curve since the last call, beginning where that one ended. Empty if no point has counted
  /// meanwhile.
  [[nodiscard]] std::vector<Vec2> calcSmoothPoints();

  /// The rest of the curve, up to where the finger lifted, however near the last point that counted
  /// that is. Empty if the finger has lifted where it began, without moving: the stroke's first dot
  /// is all there is. The stroke ends there.
  [[nodiscard]] std::vector<Vec2> finish(Vec2 lift);

 private:
  std::vector<Vec2> rawPoints_{Vec2{}, Vec2{}};  // never fewer than two
};

}  // namespace tovalune
