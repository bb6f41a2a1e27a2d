#include "writing/rules/StrokeOrder.hpp"

namespace tovalune::writing {

void StrokeOrder::testPoint(Vec2 point) {
  // Asked first, so a point in both the next marker and a later one is out of order.
  wrongOrder_ = wrongOrder_ || touchesLaterMarker(point);
  if (wrongOrder_) return;
  advance(point);
  strokeComplete_ = nextMarker_ == markers_.size();
}

Verdict StrokeOrder::testRelease(Vec2 point) {
  if (wrongOrder_) return Verdict::undecided;  // the stroke that went wrong has told of it
  testPoint(point);
  if (wrongOrder_) return Verdict::failure;
  return strokeComplete_ ? Verdict::success : Verdict::undecided;
}

void StrokeOrder::advance(Vec2 point) {
  if (nextMarker_ < markers_.size() && markers_[nextMarker_].contains(point)) ++nextMarker_;
}

bool StrokeOrder::touchesLaterMarker(Vec2 point) const {
  for (std::size_t later = nextMarker_ + 1; later < markers_.size(); ++later) {
    if (markers_[later].contains(point)) return true;
  }
  return false;
}

}  // namespace tovalune::writing
