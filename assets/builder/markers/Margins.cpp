#include "assets/builder/markers/Margins.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "assets/builder/markers/Tolerance.hpp"

namespace tovalune::builder {

namespace {

constexpr float kInfinite = std::numeric_limits<float>::infinity();

/// A smoothed piece has 32 points or more, and its touches are at most the fastest finger's step
/// apart, so every point of the stroke has one within this along it.
constexpr float kBetweenSmoothed = kFastestStep / 32 / 2;

/// How far inside the box the point lies, from its nearest edge; less than 0 outside.
float depthIn(const Rect& box, Vec2 point) {
  return std::min(std::min(point.x - box.left(), box.right() - point.x),
                  std::min(point.y - box.bottom(), box.top() - point.y));
}

float distanceTo(const Rect& box, Vec2 point) {
  const float across = std::max({box.left() - point.x, 0.0f, point.x - box.right()});
  const float upright = std::max({box.bottom() - point.y, 0.0f, point.y - box.top()});
  return std::hypot(across, upright);
}

float leastOf(const std::vector<float>& margins) {
  return margins.empty() ? kInfinite : std::ranges::min(margins);
}

}  // namespace

std::vector<Way> waysOf(const std::vector<int>& counts) {
  std::vector<Way> ways{{"right", {}}};
  for (std::size_t stroke = 0; stroke < counts.size(); ++stroke)
    ways[0].gestures.push_back({stroke});
  const std::vector<Gesture> right = ways[0].gestures;
  const auto add = [&](std::string name) -> std::vector<Gesture>& {
    return ways.emplace_back(Way{std::move(name), right}).gestures;
  };
  for (std::size_t stroke = 0; stroke < counts.size(); ++stroke) {
    if (counts[stroke] > 1)
      add(fmt::format("stroke {} reversed", stroke + 1))[stroke].reversed = true;
    if (counts.size() > 1) {
      std::vector<Gesture>& without = add(fmt::format("stroke {} left out", stroke + 1));
      without.erase(without.begin() + static_cast<std::ptrdiff_t>(stroke));
    }
    for (std::size_t earlier = 0; earlier < stroke; ++earlier) {
      std::vector<Gesture>& swapped =
          add(fmt::format("strokes {} and {} swapped", earlier + 1, stroke + 1));
      std::swap(swapped[earlier], swapped[stroke]);
    }
  }
  if (!counts.empty() && counts.back() > 1) add("stopped half way").back().share = 0.5f;
  return ways;
}

float Margins::praiseTolerance() const { return leastOf(praise); }

float Margins::refusalTolerance() const { return leastOf(refusal); }

Letter::Letter(const Strokes& strokes, std::vector<int> counts)
    : counts_(std::move(counts)), ways_(waysOf(counts_)) {
  for (const Polyline& stroke : strokes) strokes_.emplace_back(stroke);
}

Sight Letter::sightOf(const Rect& box, std::optional<std::size_t> ownStroke, bool rightOnly) const {
  // Point by point along each stroke.
  std::vector<std::vector<float>> entered;
  std::vector<std::vector<float>> touched;
  for (const SeenStroke& stroke : strokes_) {
    std::vector<float>& in = entered.emplace_back(stroke.points.size());
    std::vector<float>& near = touched.emplace_back(stroke.points.size());
    for (std::size_t i = 0; i < stroke.points.size(); ++i) {
      const float smoothing = stroke.smoothing[i];
      in[i] = depthIn(box, stroke.points[i]) - smoothing - kBetweenSmoothed;
      near[i] = distanceTo(box, stroke.points[i]) - smoothing - stroke.spacing / 2;
    }
  }

  Sight sight{box, {}, {}};
  for (std::size_t way = 0; way < (rightOnly ? 1 : ways_.size()); ++way) {
    std::vector<float>& wayEntered = sight.entered.emplace_back();
    std::vector<float>& wayTouched = sight.touched.emplace_back();
    float least = kInfinite;
    for (const Gesture& gesture : ways_[way].gestures) {
      const SeenStroke& stroke = strokes_[gesture.stroke];
      const std::size_t points = stroke.points.size();
      const auto last =
          static_cast<std::size_t>(std::lround(static_cast<float>(points - 1) * gesture.share));
      const float judgedUpTo = static_cast<float>(last) * stroke.spacing - unseenEnd();
      for (std::size_t step = 0; step <= last; ++step) {
        const std::size_t i = gesture.reversed ? points - 1 - step : step;
        float inside = static_cast<float>(step) * stroke.spacing <= judgedUpTo
                           ? entered[gesture.stroke][i]
                           : -kInfinite;
        // Where the finger comes down and lifts, its own touch is judged, unsmoothed.
        if (step == 0 || step == last) inside = std::max(inside, depthIn(box, stroke.points[i]));
        if (way == 0 && ownStroke && gesture.stroke != *ownStroke) inside = -kInfinite;
        least = std::min(least, touched[gesture.stroke][i]);
        wayEntered.push_back(inside);
        wayTouched.push_back(least);
      }
    }
  }
  return sight;
}

std::vector<float> Letter::praiseMargins(const std::vector<const Sight*>& markers) {
  std::vector<float> praise(markers.size(), -kInfinite);
  for (std::size_t marker = 0; marker < markers.size(); ++marker) {
    const std::vector<float>& entered = markers[marker]->entered[0];
    if (marker + 1 == markers.size()) {
      praise[marker] = std::ranges::max(entered);
      break;
    }
    const std::vector<float>& nextTouched = markers[marker + 1]->touched[0];
    for (std::size_t point = 0; point < entered.size(); ++point)
      praise[marker] = std::max(praise[marker], std::min(entered[point], nextTouched[point]));
  }
  return praise;
}

Margins Letter::marginsOf(const std::vector<const Sight*>& markers) {
  Margins margins{praiseMargins(markers), {}};
  const std::size_t ways = markers.empty() ? 0 : markers[0]->entered.size();
  for (std::size_t way = 1; way < ways; ++way) {
    // Refused where a marker is never touched, or where a later one is entered while an earlier
    // one is still untouched.
    float refusal = -kInfinite;
    for (const Sight* marker : markers) refusal = std::max(refusal, marker->touched[way].back());
    const std::size_t points = markers[0]->entered[way].size();
    for (std::size_t point = 0; point < points; ++point) {
      float earlierUntouched = -kInfinite;
      for (std::size_t later = 1; later < markers.size(); ++later) {
        earlierUntouched = std::max(earlierUntouched, markers[later - 1]->touched[way][point]);
        refusal =
            std::max(refusal, std::min(markers[later]->entered[way][point], earlierUntouched));
      }
    }
    margins.refusal.push_back(refusal);
  }
  return margins;
}

}  // namespace tovalune::builder
