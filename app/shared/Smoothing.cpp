/*
 * Each stretch of curve bends from the midpoint of two raw points to the midpoint of the next two,
 * with their shared point as control, so stretches meet without a corner. Points gather until the
 * curve is asked for, which uses up all but the last two.
 */
#include "app/shared/Smoothing.hpp"

#include <algorithm>

namespace tovalune {
namespace {

constexpr float kSegmentLength = 2;
constexpr float kFewestSegments = 32;
constexpr float kMostSegments = 128;

void appendPiece(std::vector<Vec2>& curve, Vec2 from, Vec2 control, Vec2 to) {
  // A piece 100 long gets 50 segments; one 10 long would get 5 and is raised to 32.
  const int segments = static_cast<int>(
      std::clamp(distance(from, to) / kSegmentLength, kFewestSegments, kMostSegments));
  const auto step = static_cast<float>(1.0 / segments);
  float t = 0;
  for (int i = 0; i < segments; ++i, t += step) {
    curve.push_back((1 - t) * (1 - t) * from + 2 * (1 - t) * t * control + t * t * to);
  }
  // The loop stops a step short of t = 1, so the end is added exactly, free of rounding in t.
  curve.push_back(to);
}

}  // namespace

// Twice, so that the first midpoint is the point itself.
void StrokeSmoother::start(Vec2 point) { rawPoints_.assign(2, point); }

bool StrokeSmoother::add(Vec2 point) {
  const bool counts = distance(lastPoint(), point) > kMinPointStep;
  if (counts) rawPoints_.push_back(point);
  return counts;
}

std::vector<Vec2> StrokeSmoother::calcSmoothPoints() {
  std::vector<Vec2> curve;
  for (std::size_t i = 2; i < rawPoints_.size(); ++i) {
    const Vec2 control = rawPoints_[i - 1];
    appendPiece(curve, midpoint(rawPoints_[i - 2], control), control,
                midpoint(control, rawPoints_[i]));
  }
  // The next piece starts at the midpoint of these last two, so they stay.
  rawPoints_.erase(rawPoints_.begin(), rawPoints_.end() - 2);
  return curve;
}

// Twice, as at the start, so that the last piece ends at the lift itself.
std::vector<Vec2> StrokeSmoother::finish(Vec2 lift) {
  if (std::ranges::all_of(rawPoints_, [lift](Vec2 point) { return point == lift; })) return {};
  if (lift != lastPoint()) rawPoints_.push_back(lift);
  rawPoints_.push_back(lift);
  return calcSmoothPoints();
}

}  // namespace tovalune
