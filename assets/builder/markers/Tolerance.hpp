#pragma once

#include <vector>

#include "assets/builder/svg/StrokeSet.hpp"

namespace tovalune::builder {

/// The fastest finger that the markers are made for goes this far along its stroke from one touch
/// to the next: at 60 touches a second, 1200 design units a second.
inline constexpr float kFastestStep = 20;

/// How far from the guide a list's markers are meant to judge every try rightly: 0.8 of a box's
/// half width.
float toleranceGoal(Size markerSize);

/// How many markers each stroke carries. A stroke that spans more than a box and twice the goal,
/// across or up and down, carries two, so that writing it backwards is refused; a long curl carries
/// more. A shorter stroke carries one.
std::vector<int> markerCounts(const Strokes& strokes, Size markerSize);

/// The distances from the guide within which the markers judge every try rightly. A try keeps
/// within d of its strokes when each of its touches lies within d of a point of its stroke's middle
/// line, those points following the stroke from its start to its end without going back; beyond
/// that it may sway and change its proportions as it likes. Its touches are judged as the scenes
/// judge them: smoothed, at any speed up to `kFastestStep`.
struct Tolerance {
  /// Every right try that keeps closer than this is praised.
  float praise = 0;
  /// Every wrong try that keeps closer than this is refused: two strokes swapped, one left out, one
  /// that carries two markers or more reversed, or the last stopped half way where it carries two.
  float refusal = 0;
};

/// `strokes` in design units with y upwards, `markers` in writing order, `counts` as
/// `markerCounts` gives them.
Tolerance toleranceOf(const Strokes& strokes, const std::vector<int>& counts,
                      const std::vector<Rect>& markers);

}  // namespace tovalune::builder
