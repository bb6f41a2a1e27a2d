#include "assets/builder/markers/Margins.hpp"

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

/// Whether the tries along a stroke have passed through a box, told the points of the stroke one
/// after another. A try within d of a stretch of the stroke passes through the box if the stretch
/// keeps more than d inside the box's height, and begins more than d left of its right edge and
/// ends more than d right of its left edge: somewhere between, the try is in the box. So too from
/// right to left, and up or down within its width. A lone point more than d inside every edge is
/// the shortest such stretch.
class Passage {
 public:
  explicit Passage(const Rect& box) : box_(box) {}

  /// Told the next point: below which d every try has passed through the box by there. A judged
  /// touch near the point lies up to `spread` farther from it than the try's own distance, and one
  /// that comes at the point up to `endSpread`.
  float marginAt(Vec2 point, float spread, float endSpread) {
    const float left = point.x - box_.left() - endSpread;
    const float right = box_.right() - point.x - endSpread;
    const float bottom = point.y - box_.bottom() - endSpread;
    const float top = box_.top() - point.y - endSpread;
    const float withinHeight = std::min(point.y - box_.bottom(), box_.top() - point.y) - spread;
    const float withinWidth = std::min(point.x - box_.left(), box_.right() - point.x) - spread;
    // For each way through, the best stretch that ends here, begun on the near side of the far
    // edge.
    fromLeft_ = std::min(withinHeight, std::max(fromLeft_, right));
    fromRight_ = std::min(withinHeight, std::max(fromRight_, left));
    fromBelow_ = std::min(withinWidth, std::max(fromBelow_, top));
    fromAbove_ = std::min(withinWidth, std::max(fromAbove_, bottom));
    return std::max({std::min(fromLeft_, left), std::min(fromRight_, right),
                     std::min(fromBelow_, bottom), std::min(fromAbove_, top)});
  }

 private:
  Rect box_;
  float fromLeft_ = -kInfinite;
  float fromRight_ = -kInfinite;
  float fromBelow_ = -kInfinite;
  float fromAbove_ = -kInfinite;
};

float leastOf(const std::vector<float>& margins) {
  return margins.empty() ? kInfinite : std::ranges::min(margins);
}

}  // namespace

std::vector<Way> waysOf(const std::vector<int>& counts) {
  Way right;
  for (std::size_t stroke = 0; stroke < counts.size(); ++stroke) right.push_back({stroke});
  std::vector<Way> ways{right};
  const auto add = [&]() -> Way& { return ways.emplace_back(right); };
  for (std::size_t stroke = 0; stroke < counts.size(); ++stroke) {
    if (counts[stroke] > 1) add()[stroke].reversed = true;
    if (counts.size() > 1) {
      Way& without = add();
      without.erase(without.begin() + static_cast<std::ptrdiff_t>(stroke));
    }
    for (std::size_t earlier = 0; earlier < stroke; ++earlier) {
      Way& swapped = add();
      std::swap(swapped[earlier], swapped[stroke]);
    }
  }
  if (!counts.empty() && counts.back() > 1) add().back().share = 0.5f;  // stopped half way
  return ways;
}

std::vector<const Sight*> inOrder(const std::vector<Sight>& sights) {
  std::vector<const Sight*> pointers;
  pointers.reserve(sights.size());
  for (const Sight& sight : sights) pointers.push_back(&sight);
  return pointers;
}

float Margins::praiseTolerance() const { return leastOf(praise); }

float Margins::refusalTolerance() const { return leastOf(refusal); }

float Margins::runningOnTolerance() const { return leastOf(runningOn); }

Letter::Letter(const Strokes& strokes, std::vector<int> counts)
    : counts_(std::move(counts)), ways_(waysOf(counts_)) {
  for (const Polyline& stroke : strokes) {
    strokes_.emplace_back(stroke);
    runningOn_.emplace_back(stroke, Ends::runningOn);
  }
}

const std::vector<SeenStroke>& Letter::strokes(Ends ends) const {
  return ends == Ends::runningOn ? runningOn_ : strokes_;
}

Sight Letter::sightOf(const Rect& box, std::optional<std::size_t> ownStroke, Ways ways,
                      Ends ends) const {
  const std::vector<SeenStroke>& strokes = this->strokes(ends);
  std::vector<std::vector<float>> touched;  // for each stroke and point
  for (const SeenStroke& stroke : strokes) {
    std::vector<float>& near = touched.emplace_back(stroke.points.size());
    for (std::size_t i = 0; i < stroke.points.size(); ++i)
      near[i] = distanceTo(box, stroke.points[i]) - stroke.smoothing[i] - stroke.spacing / 2;
  }
  const auto enteredAt = [](Passage& passage, const SeenStroke& stroke, std::size_t i) {
    return passage.marginAt(stroke.points[i],
                            stroke.smoothing[i] + kBetweenSmoothed + stroke.spacing / 2,
                            stroke.smoothing[i] + kBetweenSmoothed);
  };

  // The right way, each stroke from its latest start: what a try passes through from there on is
  // what every right try passes through. Where it may come down or lift, its own touch is judged,
  // unsmoothed.
  Sight sight{box, {{}}, {{}}, {{}}, {}};
  for (std::size_t index = 0; index < strokes.size(); ++index) {
    const SeenStroke& stroke = strokes[index];
    const bool counts = !ownStroke || index == *ownStroke;
    Passage passage(box);
    for (std::size_t i = 0; i < stroke.points.size(); ++i) {
      const bool fromTheLatestStart = counts && i >= stroke.lastStart;
      const bool downOrUp = counts && (i <= stroke.lastStart || i >= stroke.firstEnd);
      sight.entered[0].push_back(fromTheLatestStart ? enteredAt(passage, stroke, i) : -kInfinite);
      sight.downOrUp.push_back(downOrUp ? depthIn(box, stroke.points[i]) : -kInfinite);
      sight.touched[0].push_back(touched[index][i]);
    }
  }
  if (ways == Ways::rightOnly || ends == Ends::runningOn) return sight;

  // The wrong ways, with whole strokes.
  for (std::size_t way = 1; way < ways_.size(); ++way) {
    std::vector<float>& wayEntered = sight.entered.emplace_back();
    std::vector<float>& wayTouched = sight.touched.emplace_back();
    for (const Gesture& gesture : ways_[way]) {
      const SeenStroke& stroke = strokes[gesture.stroke];
      const std::size_t points = stroke.points.size();
      const auto last =
          static_cast<std::size_t>(std::lround(static_cast<float>(points - 1) * gesture.share));
      Passage passage(box);
      for (std::size_t step = 0; step <= last; ++step) {
        const std::size_t i = gesture.reversed ? points - 1 - step : step;
        float entered = enteredAt(passage, stroke, i);
        // Where the finger comes down and lifts, its own touch is judged, unsmoothed.
        if (step == 0 || step == last) entered = std::max(entered, depthIn(box, stroke.points[i]));
        wayEntered.push_back(entered);
        wayTouched.push_back(touched[gesture.stroke][i]);
      }
    }

    std::vector<float>& waySettled = sight.settled.emplace_back(wayEntered.size());
    float enteredBefore = -kInfinite;
    for (std::size_t point = 0; point < wayEntered.size(); ++point) {
      waySettled[point] = enteredBefore;
      enteredBefore = std::max(enteredBefore, wayEntered[point]);
    }
    float untouchedAfter = kInfinite;
    for (std::size_t point = wayEntered.size(); point-- > 0;) {
      waySettled[point] = std::max(waySettled[point], untouchedAfter);
      untouchedAfter = std::min(untouchedAfter, wayTouched[point]);
    }
  }
  return sight;
}

// By the end of a stroke, every right try has entered the marker if it had before the stroke, or if
// wherever it may come down it comes down in the box, or if wherever it may lift it has passed
// through the box since the stroke's latest start or lifts in it; each time before it can have
// touched the next marker.
std::vector<float> Letter::praiseMargins(const std::vector<const Sight*>& markers,
                                         Ends ends) const {
  const std::vector<SeenStroke>& strokes = this->strokes(ends);
  std::vector<float> praise;
  for (std::size_t marker = 0; marker < markers.size(); ++marker) {
    const Sight& sight = *markers[marker];
    const Sight* next = marker + 1 < markers.size() ? markers[marker + 1] : nullptr;
    float untouchedSoFar = kInfinite;
    float entered = -kInfinite;  // by every right try, by the end of the last stroke
    std::size_t point = 0;
    for (const SeenStroke& stroke : strokes) {
      float byAnyStart = kInfinite;
      float passedThrough = -kInfinite;
      float byAnyEnd = kInfinite;
      float downOrUpBefore = -kInfinite;
      for (std::size_t i = 0; i < stroke.points.size(); ++i, ++point) {
        if (next) untouchedSoFar = std::min(untouchedSoFar, next->touched[0][point]);
        const float downOrUp = std::min(sight.downOrUp[point], untouchedSoFar);
        if (i <= stroke.lastStart) byAnyStart = std::min(byAnyStart, downOrUp);
        // A lift between the point before and this one has passed through what the point before
        // has, and lies at least as deep in the box as the shallower of the two.
        if (i > stroke.firstEnd) {
          byAnyEnd =
              std::min(byAnyEnd, std::max(passedThrough, std::min(downOrUpBefore, downOrUp)));
        }
        passedThrough = std::max(passedThrough, std::min(sight.entered[0][point], untouchedSoFar));
        downOrUpBefore = downOrUp;
      }
      // A lift at the stroke's very end.
      byAnyEnd = std::min(byAnyEnd, std::max(passedThrough, downOrUpBefore));
      entered = std::max({entered, byAnyStart, byAnyEnd});
    }
    praise.push_back(entered);
  }
  return praise;
}

float Letter::refusalBetween(const Sight& earlier, const Sight& later, std::size_t way) {
  // Wherever the earlier marker may first be touched, the later one has been entered before, or
  // can't be touched after.
  const std::vector<float>& touched = earlier.touched[way];
  const std::vector<float>& settled = later.settled[way];
  float refusal = kInfinite;
  for (std::size_t point = 0; point < touched.size(); ++point)
    refusal = std::min(refusal, std::max(touched[point], settled[point]));
  return refusal;
}

Letter::PairRefusals Letter::pairRefusals(const std::vector<const Sight*>& markers,
                                          std::size_t way) {
  PairRefusals pairs(markers.size(), std::vector<float>(markers.size()));
  for (std::size_t later = 0; later < markers.size(); ++later) {
    for (std::size_t earlier = 0; earlier < later; ++earlier)
      pairs[earlier][later] = refusalBetween(*markers[earlier], *markers[later], way);
  }
  return pairs;
}

float Letter::refusalOf(const PairRefusals& pairs) {
  float refusal = -kInfinite;
  for (std::size_t later = 0; later < pairs.size(); ++later) {
    for (std::size_t earlier = 0; earlier < later; ++earlier)
      refusal = std::max(refusal, pairs[earlier][later]);
  }
  return refusal;
}

Margins Letter::marginsOf(const std::vector<const Sight*>& markers) const {
  Margins margins{praiseMargins(markers), {}};
  const std::size_t ways = markers.empty() ? 0 : markers[0]->entered.size();
  for (std::size_t way = 1; way < ways; ++way)
    margins.refusal.push_back(refusalOf(pairRefusals(markers, way)));
  return margins;
}

}  // namespace tovalune::builder
