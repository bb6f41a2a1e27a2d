#include "assets/builder/markers/Tries.hpp"

#include <algorithm>
#include <numbers>

#include "assets/builder/markers/Hands.hpp"
#include "assets/builder/markers/Wobble.hpp"

namespace tovalune::builder {

namespace {

constexpr float kPointSpacing = 4;

/// More than any gesture has points.
constexpr std::size_t kMomentsPerGesture = 2048;

/// Worse than `kWobble` and than children's hands, to bring out the rare wobbles and shapes that
/// would let a mistake through.
constexpr float kWildWobble = 31;
constexpr float kWildShapes = 1.25f;

HandRanges wilder(HandRanges ranges) {
  for (float* range :
       {&ranges.letterWidth, &ranges.letterHeight, &ranges.letterSlantDegrees, &ranges.strokeMove,
        &ranges.strokeSize, &ranges.strokeTurnDegrees, &ranges.strokeLength})
    *range *= kWildShapes;
  return ranges;
}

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

/// One line for each hand.
using ByHand = std::vector<Polyline>;

/// All but the first hand, which keeps to the line.
ByHand unsteady(ByHand lines, float amplitude, Random& random) {
  lines[kSteadyHand] = evenlySpaced(lines[kSteadyHand]);
  for (std::size_t hand = kSteadyHand + 1; hand < kHands; ++hand)
    lines[hand] = wobbled(evenlySpaced(lines[hand]), amplitude, random);
  return lines;
}

/// Each hand keeps to a side of its own. Between them they touch all that any wobble could.
ByHand offToOneSide(ByHand lines) {
  for (std::size_t hand = 0; hand < kHands; ++hand) {
    const float angle = 2 * std::numbers::pi_v<float> * hand / kHands;
    const Vec2 offset = Vec2{std::cos(angle), std::sin(angle)} * (kWobble + kSafetyMargin);
    lines[hand] = evenlySpaced(lines[hand]);
    for (Vec2& point : lines[hand]) point += offset;
  }
  return lines;
}

/// The stroke as each hand writes it, changed.
template <typename Change>
ByHand eachHand(const std::vector<Strokes>& letters, std::size_t stroke, Change change) {
  ByHand lines;
  for (const Strokes& letter : letters) lines.push_back(change(letter[stroke]));
  return lines;
}

Polyline asIs(const Polyline& line) { return line; }
Polyline backwards(const Polyline& line) { return {line.rbegin(), line.rend()}; }
Polyline chord(const Polyline& line) { return {line.front(), line.back()}; }
Polyline halfOf(const Polyline& line) {
  return stretchOf(line, 0, lengthOf(line) / 2, kPointSpacing);
}

}  // namespace

Tries::Tries(const Strokes& strokes, float unit, const std::vector<bool>& reversible,
             Random& random) {
  const auto lettersBy = [&](const HandRanges& ranges) {
    std::vector<Strokes> letters(kFirstShapingHand, strokes);
    while (letters.size() < kHands) letters.push_back(handWritten(strokes, unit, ranges, random));
    return letters;
  };
  const auto wayOf = [&](const std::vector<Strokes>& letters) {
    Way way;
    for (std::size_t index = 0; index < strokes.size(); ++index)
      way.push_back(addGesture(unsteady(eachHand(letters, index, asIs), kWobble, random)));
    return way;
  };
  ways_.push_back(wayOf(lettersBy(kChildrensHands)));

  // The mistakes are made by wilder hands.
  const std::vector<Strokes> letters = lettersBy(wilder(kChildrensHands));
  const Way right = wayOf(letters);
  const auto addWayWith = [&](std::size_t index, ByHand instead) {
    ways_.emplace_back(right)[index] = addGesture(std::move(instead));
  };
  for (std::size_t index = 0; index < strokes.size(); ++index) {
    if (reversible[index]) {
      addWayWith(index, unsteady(eachHand(letters, index, backwards), kWildWobble, random));
      addWayWith(index, offToOneSide(eachHand(letters, index, backwards)));
    }
    if (isBent(strokes[index])) addWayWith(index, offToOneSide(eachHand(letters, index, chord)));
    std::erase(ways_.emplace_back(right), right[index]);
    for (std::size_t earlier = 0; earlier < index; ++earlier) {
      Way& swapped = ways_.emplace_back(right);
      std::swap(swapped[earlier], swapped[index]);
    }
  }
  // Half of a stroke that carries one marker is as much as all of it.
  if (reversible.back())
    addWayWith(strokes.size() - 1, offToOneSide(eachHand(letters, strokes.size() - 1, halfOf)));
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
