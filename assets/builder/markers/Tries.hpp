#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "assets/builder/svg/StrokeSet.hpp"
#include "engine/Random.hpp"

namespace tovalune::builder {

/// How many times each way of writing an item is tried, with a different wobble each time.
inline constexpr std::size_t kHands = 512;

/// The most that a child's finger is expected to stray.
inline constexpr float kWobble = 24;

/// The hand that writes the letter exactly as the guide shows it.
inline constexpr std::size_t kSteadyHand = 0;

/// The hands before this one keep to the guide's shape and only sway; the others shape the
/// letter as children do.
inline constexpr std::size_t kFirstShapingHand = kHands / 2;

/// How far into a try something happens. Only the order of moments has a meaning.
using Moment = std::int16_t;
inline constexpr Moment kNever = std::numeric_limits<Moment>::max();

/// One moment for each hand.
using Moments = std::array<Moment, kHands>;

/// Simulated tries at one item: the right way of writing it, and every way that is one mistake
/// away. The mistakes are two strokes swapped; a stroke reversed, left out, or cut short across its
/// bend; and the last stroke stopped half way. Each hand writes the letter in a shape of its own,
/// drawn from children's hands, and makes its mistakes in that shape.
class Tries {
 public:
  /// Among the ways; all the others are wrong.
  static constexpr std::size_t kRightWay = 0;

  /// `unit` is the length of a unit of the stroke box. A stroke that is not `reversible` carries
  /// one marker, so it is never tried backwards, nor stopped half way.
  Tries(const Strokes& strokes, float unit, const std::vector<bool>& reversible, Random& random);

  /// When the box is first entered, for each way of writing.
  std::vector<Moments> entriesInto(const Rect& box) const;

 private:
  /// One touch from down to up, as each hand makes it.
  struct Gesture {
    std::vector<Polyline> hands;
    Rect bounds;
    float longestStep = 0;

    Moments entriesInto(const Rect& box) const;
  };

  /// Indices of gestures.
  using Way = std::vector<std::size_t>;

  std::size_t addGesture(std::vector<Polyline> hands);

  std::vector<Gesture> gestures_;
  std::vector<Way> ways_;
};

/// Whether a straight line from the stroke's start to its end would plainly be something else.
bool isBent(const Polyline& stroke);

}  // namespace tovalune::builder
