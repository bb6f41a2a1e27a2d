#include "assets/builder/guides/Hints.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "assets/builder/core/Fail.hpp"

namespace tovalune::builder {

namespace {

/// One way to set a measure of a hint, and how much worse it is than the best way.
struct Choice {
  float value;
  float cost;
};

/// How far along the stroke the badge sits; below zero it stands before the start.
constexpr std::array<Choice, 8> kBadgeShifts{
    {{0, 0}, {-10, 1}, {10, 1.5f}, {-22, 3}, {22, 4}, {-38, 6}, {38, 7}, {50, 10}}};
/// How much of the stroke is left bare between the badge and the arrow.
constexpr std::array<Choice, 6> kArrowDelays{{{0, 0}, {15, 4}, {30, 5}, {45, 6}, {60, 7}, {80, 9}}};
constexpr std::array<Choice, 5> kArrowLengths{{{80, 0}, {64, 0.5f}, {50, 1}, {38, 2}, {28, 4}}};

/// An arrow that turns into a stroke's hook points nowhere.
constexpr float kStraightEnough = 0.94f;
constexpr float kBentCost = 5;

/// An arrow may reach this far into the round end of the channel.
constexpr float kOvershoot = 12;
/// The stretch over which a stroke's heading is taken, long enough to pass the brush's small hooks.
constexpr float kHeadingSpan = 24;
constexpr float kArrowSpacing = 3;

struct Candidate {
  Hint hint;
  float cost = 0;
};

/// Like `pointAlong`, but the stroke goes on straight beyond either end.
Vec2 pointOnExtended(const Polyline& stroke, float travelled) {
  const float total = lengthOf(stroke);
  const float nearest = std::clamp(travelled, 0.0f, total);
  const Vec2 point = pointAlong(stroke, nearest);
  if (nearest == travelled) return point;
  const Vec2 outwards =
      point - pointAlong(stroke, travelled < 0 ? kHeadingSpan : total - kHeadingSpan);
  return point + outwards * (std::abs(travelled - nearest) / length(outwards));
}

bool isBent(const Polyline& arrow) {
  return distance(arrow.front(), arrow.back()) < kStraightEnough * lengthOf(arrow);
}

/// Cheapest first.
std::vector<Candidate> candidatesFor(const Polyline& stroke) {
  const float room = lengthOf(stroke) + kOvershoot;
  std::vector<Candidate> candidates;
  for (const Choice shift : kBadgeShifts) {
    for (const Choice delay : kArrowDelays) {
      for (const Choice size : kArrowLengths) {
        const float from = shift.value + kBadgeReach + delay.value;
        if (from + size.value > room) continue;
        Hint hint{.badge = pointOnExtended(stroke, shift.value)};
        for (int step = 0; step * kArrowSpacing <= size.value; ++step) {
          hint.arrow.push_back(pointOnExtended(stroke, from + step * kArrowSpacing));
        }
        const float cost =
            shift.cost + delay.cost + size.cost + (isBent(hint.arrow) ? kBentCost : 0);
        candidates.push_back({std::move(hint), cost});
      }
    }
  }
  std::ranges::stable_sort(candidates, {}, &Candidate::cost);
  return candidates;
}

bool overlap(const Hint& a, const Hint& b) {
  return distance(a.badge, b.badge) < 2 * kBadgeReach ||
         distanceTo(a.arrow, b.badge) < kBadgeReach + kArrowReach ||
         distanceTo(b.arrow, a.badge) < kBadgeReach + kArrowReach ||
         std::ranges::any_of(a.arrow,
                             [&](Vec2 p) { return distanceTo(b.arrow, p) < 2 * kArrowReach; });
}

/// Tries the candidates stroke by stroke, and drops a branch once it can't beat the best so far.
struct Search {
  std::vector<std::vector<Candidate>> candidates;
  std::vector<Hint> placed;
  std::vector<Hint> best;
  float bestCost = std::numeric_limits<float>::max();

  void placeNext(float cost) {
    if (placed.size() == candidates.size()) {
      best = placed;
      bestCost = cost;
      return;
    }
    for (const Candidate& next : candidates[placed.size()]) {
      if (cost + next.cost >= bestCost) return;
      if (std::ranges::any_of(placed, [&](const Hint& hint) { return overlap(hint, next.hint); }))
        continue;
      placed.push_back(next.hint);
      placeNext(cost + next.cost);
      placed.pop_back();
    }
  }
};

}  // namespace

std::vector<Hint> placeHints(const Strokes& strokes) {
  Search search;
  for (const Polyline& stroke : strokes) search.candidates.push_back(candidatesFor(stroke));
  search.placeNext(0);
  if (search.best.empty()) fail("there is no room for the strokes' numbers and arrows");
  return search.best;
}

}  // namespace tovalune::builder
