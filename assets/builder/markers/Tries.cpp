#include "assets/builder/markers/Tries.hpp"

#include <algorithm>
#include <numbers>

#include "assets/builder/markers/Wobble.hpp"

namespace tovalune::builder {

namespace {

constexpr float kPointSpacing = 4;

/// More than any gesture has points.
constexpr std::size_t kMomentsPerGesture = 2048;

/// The most that a child's finger is expected to stray.
constexpr float kWobble = 24;

/// Worse than that, to bring out the rare wobbles that would let a mistake through.
constexpr float kWildWobble = 31;

/// Kept clear beyond the reach of a mistake, for what falls between the points of a gesture.
constexpr float kSafetyMargin = 1.5f;

/// How far a stroke must stray from its chord to count as bent.
constexpr float kBend = 130;

/// How far the point lies outside the box, along the axis on which that is farther.
float gapBetween(const Rect& box, Vec2 point) {
  return std::max(std::max(box.left() - point.x, point.x - box.right()),
                  std::max(box.bottom() - point.y, point.y - box.top()));
}

Polyline evenlySpaced(const Polyline& line) {
  return stretchOf(line, 0, lengthOf(line), kPointSpacing);
}

std::vector<Polyline> unsteady(const Polyline& line, float amplitude, Random& random) {
  std::vector<Polyline> hands(kHands, evenlySpaced(line));
  for (Polyline& hand : hands) hand = wobbled(std::move(hand), amplitude, random);
  return hands;
}

/// Each hand keeps to a side of its own. Between them they touch all that any wobble could.
std::vector<Polyline> offToOneSide(const Polyline& line) {
  std::vector<Polyline> hands(kHands, evenlySpaced(line));
  for (std::size_t hand = 0; hand < kHands; ++hand) {
    const float angle = 2 * std::numbers::pi_v<float> * hand / kHands;
    const Vec2 offset = Vec2{std::cos(angle), std::sin(angle)} * (kWobble + kSafetyMargin);
    for (Vec2& point : hands[hand]) point += offset;
  }
  return hands;
}

}  // namespace

Tries::Tries(const Strokes& strokes, Random& random) {
  Way right;
  for (const Polyline& stroke : strokes)
    right.push_back(addGesture(unsteady(stroke, kWobble, random)));
  ways_.push_back(right);

  const auto addWayWith = [&](std::size_t index, std::vector<Polyline> instead) {
    ways_.emplace_back(right)[index] = addGesture(std::move(instead));
  };
  for (std::size_t index = 0; index < strokes.size(); ++index) {
    const Polyline& stroke = strokes[index];
    const Polyline reversed(stroke.rbegin(), stroke.rend());
    addWayWith(index, unsteady(reversed, kWildWobble, random));
    addWayWith(index, offToOneSide(reversed));
    if (isBent(stroke)) addWayWith(index, offToOneSide({stroke.front(), stroke.back()}));
    std::erase(ways_.emplace_back(right), right[index]);
    for (std::size_t earlier = 0; earlier < index; ++earlier) {
      Way& swapped = ways_.emplace_back(right);
      std::swap(swapped[earlier], swapped[index]);
    }
  }
  const Polyline& last = strokes.back();
  addWayWith(strokes.size() - 1,
             offToOneSide(stretchOf(last, 0, lengthOf(last) / 2, kPointSpacing)));
}

std::vector<Moments> Tries::entriesInto(const Rect& box) const {
  std::vector<Moments> byGesture;
  byGesture.reserve(gestures_.size());
  for (const Gesture& gesture : gestures_) byGesture.push_back(gesture.entriesInto(box));

  std::vector<Moments> byWay;
  for (const Way& way : ways_) {
    Moments& first = byWay.emplace_back();
    first.fill(kNever);
    for (std::size_t turn = way.size(); turn-- > 0;) {
      const Moments entries = byGesture[way[turn]];
      const auto start = static_cast<Moment>(turn * kMomentsPerGesture);
      for (std::size_t hand = 0; hand < kHands; ++hand) {
        first[hand] = entries[hand] == kNever ? first[hand] : start + entries[hand];
      }
    }
  }
  return byWay;
}

std::size_t Tries::addGesture(std::vector<Polyline> hands) {
  Gesture& gesture = gestures_.emplace_back();
  gesture.hands = std::move(hands);
  gesture.longestStep = kPointSpacing;
  for (const Polyline& points : gesture.hands) {
    for (std::size_t i = 1; i < points.size(); ++i) {
      gesture.longestStep = std::max(gesture.longestStep, distance(points[i - 1], points[i]));
    }
  }
  gesture.bounds = boundsOf(gesture.hands);
  return gestures_.size() - 1;
}

Moments Tries::Gesture::entriesInto(const Rect& box) const {
  Moments entries;
  entries.fill(kNever);
  if (!bounds.intersects(box)) return entries;

  const float stepsPerUnit = 1 / longestStep;
  for (std::size_t hand = 0; hand < kHands; ++hand) {
    const Polyline& points = hands[hand];
    for (int i = 0; i < std::ssize(points);) {
      const float gap = gapBetween(box, points[i]);
      if (gap <= 0) {
        entries[hand] = static_cast<Moment>(i);
        break;
      }
      i += 1 + static_cast<int>(gap * stepsPerUnit);  // none of these can have closed the gap
    }
  }
  return entries;
}

bool isBent(const Polyline& stroke) {
  const Polyline chord{stroke.front(), stroke.back()};
  return std::ranges::any_of(stroke, [&](Vec2 point) { return distanceTo(chord, point) > kBend; });
}

}  // namespace tovalune::builder
