#pragma once

#include <cstddef>
#include <vector>

#include "engine/Geometry.hpp"

namespace tovalune::writing {

enum class Verdict { undecided, success, failure };

/// Judges one try at a kana or a number. The markers must be touched in order, by any part of any
/// stroke; touching one before its turn spoils the try. Nothing else about the strokes counts.
class StrokeOrder {
 public:
  /// The markers' boxes, in writing order.
  explicit StrokeOrder(std::vector<Rect> markers) : markers_(std::move(markers)) {}

  /// Where the finger comes down. A start on a later marker is not judged until the finger moves
  /// or lifts.
  void testStart(Vec2 point) { advance(point); }

  /// Each smoothed point of a stroke.
  void testPoint(Vec2 point);

  /// Where the finger lifts. Only a release makes a success.
  [[nodiscard]] Verdict testRelease(Vec2 point);

  /// Every marker has been passed in order.
  bool strokeComplete() const { return strokeComplete_; }
  /// A marker has been touched before its turn.
  bool wrongOrder() const { return wrongOrder_; }

 private:
  void advance(Vec2 point);
  bool touchesLaterMarker(Vec2 point) const;

  std::vector<Rect> markers_;
  std::size_t nextMarker_ = 0;
  bool strokeComplete_ = false;
  bool wrongOrder_ = false;
};

}  // namespace tovalune::writing
