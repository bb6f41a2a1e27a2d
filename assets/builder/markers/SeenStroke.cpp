#include "assets/builder/markers/SeenStroke.hpp"

#include <algorithm>
#include <cmath>

#include "assets/builder/markers/Tolerance.hpp"

namespace tovalune::builder {

namespace {

/// Ways in which three touches in a row may lie along the stroke: each gap is tried at this many
/// lengths up to the fastest finger's, and the blend at this many places along its piece.
constexpr int kGaps = 8;
constexpr int kBlends = 8;

/// The cut into a bend grows with how far apart the touches are, and with the bend. What falls
/// between the ways tried is at most as much again, and never more than this.
constexpr float kBetweenTried = 0.5f;

/// A blend counts for the points this near to the point of the stroke that it is judged at.
constexpr int kNear = 2;

}  // namespace

SeenStroke::SeenStroke(const Polyline& stroke, Ends ends) {
  const float room = endRoom(lengthOf(stroke));
  const Polyline written = ends == Ends::runningOn ? runOn(stroke, room) : stroke;
  points = stretchOf(written, 0, lengthOf(written), kSpacing);
  const auto last = static_cast<int>(points.size()) - 1;
  spacing = lengthOf(written) / static_cast<float>(last);
  const float whole = length();
  // The latest start, and the earliest lift, each on the side of the nearest point that sees less.
  const float slack = ends == Ends::runningOn ? 2 * room : room;
  lastStart = static_cast<std::size_t>(std::ceil(slack / spacing));
  firstEnd = static_cast<std::size_t>(std::floor((whole - slack) / spacing));

  const auto at = [&](float along) {
    const float index = std::clamp(along / spacing, 0.0f, static_cast<float>(last));
    const int before = std::min(static_cast<int>(index), last - 1);
    return lerp(points[before], points[before + 1], index - static_cast<float>(before));
  };

  // A smoothed piece runs between the midpoints of three touches in a row, bent towards the middle
  // one: each of its points is a blend of the three. The try's sway is blended alike, so it adds
  // nothing to the try's own distance; but the blend of three points of a bent stroke lies off the
  // stroke, by as much as this from the point that the blend stands for.
  std::vector<float> cut(points.size(), 0);
  for (int half = 0; half <= 2 * last; ++half) {
    const float middle = static_cast<float>(half) * spacing / 2;
    for (int gapBefore = 0; gapBefore <= kGaps; ++gapBefore) {
      const float before = std::max(0.0f, middle - kFastestStep * gapBefore / kGaps);
      for (int gapAfter = 0; gapAfter <= kGaps; ++gapAfter) {
        const float after = std::min(whole, middle + kFastestStep * gapAfter / kGaps);
        for (int blend = 0; blend <= kBlends; ++blend) {
          const float u = static_cast<float>(blend) / kBlends;
          const float first = (1 - u) * (1 - u) / 2;
          const float third = u * u / 2;
          const float second = 1 - first - third;
          const Vec2 point = at(before) * first + at(middle) * second + at(after) * third;
          const float along = before * first + middle * second + after * third;
          const auto index = static_cast<std::size_t>(std::lround(along / spacing));
          cut[index] = std::max(cut[index], distance(point, at(along)));
        }
      }
    }
  }

  smoothing.resize(points.size());
  for (int i = 0; i <= last; ++i) {
    const auto from = cut.begin() + std::max(0, i - kNear);
    const auto to = cut.begin() + std::min(last, i + kNear) + 1;
    const float most = *std::max_element(from, to);
    smoothing[i] = most + std::min(most, kBetweenTried);
  }
}

}  // namespace tovalune::builder
