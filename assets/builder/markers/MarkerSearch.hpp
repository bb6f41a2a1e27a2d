#pragma once

#include <vector>

#include "assets/builder/svg/StrokeSet.hpp"

namespace tovalune::builder {

/// The centres, in writing order, of markers of that size for the strokes, which are in design
/// units with y upwards, so many on each stroke. The same strokes always give the same markers.
///
/// The markers judge each try rightly up to some distance from the guide: each marker has a margin
/// within which every right try enters it before it touches the next, and each mistake has one
/// within which every try that makes it is refused. A marker belongs to a stroke, which is to be
/// the one that enters it, so that a stroke's markers show which way it was written. The markers
/// stand where the smallest of these margins is as large as the search can make it, then the next
/// smallest, and so on, but the right tries come first. So two placings are compared by
/// 1. their praise margins, up to the goal; if these are level,
/// 2. their refusal margins, up to the goal; then
/// 3. the praise margins of right tries that may also run on past the strokes' ends, up to the
///    goal; and then
/// 4. all their praise and refusal margins;
/// and each time the one whose smallest margin is larger is the better, or if that is level, the
/// one whose next smallest is, and so on. A margin below nothing counts as nothing.
std::vector<Vec2> findMarkers(const Strokes& strokes, const std::vector<int>& counts,
                              Size markerSize);

}  // namespace tovalune::builder
