#pragma once

#include <array>
#include <vector>

#include "app/Platform.hpp"
#include "assets/builder/svg/StrokeSet.hpp"
#include "writing/rules/Item.hpp"

namespace tovalune::builder {

/// The fastest finger that the markers are made for goes this far along its stroke from one touch
/// to the next: at 60 touches a second, 1200 design units a second.
inline constexpr float kFastestStep = 20;

/// How much of each end of a stroke a right try may leave unwritten, or run on past: a quarter of
/// the stroke, and never more than this. Children start a stroke a little late and lift a little
/// early, and now and then run on.
inline constexpr float kMostEndRoom = 30;
float endRoom(float strokeLength);

/// The stroke run on at both ends by `room`, straight on the way it goes there: over its last
/// `kEndDirection` units at each end.
inline constexpr float kEndDirection = 5;
Polyline runOn(const Polyline& stroke, float room);

/// How far from the guide a list's markers are meant to judge every try rightly: 0.8 of a box's
/// half width.
float toleranceGoal(Size markerSize);

/// How many markers each stroke carries. A stroke that spans more than a box and twice the goal,
/// across or up and down, carries two, so that writing it backwards is refused; a long curl carries
/// more. A shorter stroke carries one.
std::vector<int> markerCounts(const Strokes& strokes, Size markerSize);

/// A long stroke that carries one marker all the same.
struct LoneMarker {
  writing::Item item;
  bool onPhones;       ///< on the phones' list, or else on the pad's
  std::size_t stroke;  ///< counted from 1
};

/// タ's third stroke on the phones spans 78 across, 2.4 more than a box and twice the goal. But it
/// is 114 long: a right try may lift 85 along it, and one stopped half way lifts at 57. With a
/// second marker, no placing tells the two apart even on the guide itself; with one, a try stopped
/// half way is no mistake.
inline constexpr std::array kLoneMarkers{
    LoneMarker{{writing::Script::katakana, 16}, true, 3},
};

/// `markerCounts` for the item as the platform type's list has it.
std::vector<int> markerCountsOf(writing::Item item, PlatformType type, const Strokes& strokes);

/// The distances from the guide within which the markers judge every try rightly. A try keeps
/// within d of its strokes when each of its touches lies within d of a point of its stroke's middle
/// line, those points following the stroke without going back: for a right try, from anywhere on
/// the stroke's first `endRoom` to anywhere on its last; for a wrong one, whole strokes. Beyond
/// that it may sway and change its proportions as it likes. Its touches are judged as the scenes
/// judge them: smoothed, at any speed up to `kFastestStep`, and all of them, up to the lift. The
/// smoothing passes over a touch that comes within a step and a half of the last one it took; the
/// touches it takes are held to be no more than `kFastestStep` apart along the stroke, as they are
/// for a finger that keeps moving.
struct Tolerance {
  /// Every right try that keeps closer than this is praised, whether it writes a stroke whole or
  /// begins it anywhere on its first `endRoom` and ends it anywhere on its last.
  float praise = 0;
  /// Likewise when each stroke may also begin up to `endRoom` before its start and end as far past
  /// its end, on `runOn`.
  float praiseRunningOn = 0;
  /// Every wrong try that keeps closer than this is refused: two strokes swapped, one left out, one
  /// that carries two markers or more reversed, or the last stopped half way where it carries two.
  float refusal = 0;
};

/// `strokes` in design units with y upwards, `markers` in writing order, `counts` as
/// `markerCounts` gives them.
Tolerance toleranceOf(const Strokes& strokes, const std::vector<int>& counts,
                      const std::vector<Rect>& markers);

}  // namespace tovalune::builder
