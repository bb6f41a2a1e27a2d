#pragma once

#include <vector>

#include "assets/builder/markers/ShownStrokes.hpp"

namespace tovalune::builder {

/// How far above or below its stroke a marker's centre may lie.
inline constexpr float kMarkerShift = 36;

/// The centres, in writing order, of markers of that size that let unsteady writing of the strokes
/// through and stop writing in a wrong order. All in design units. The same strokes always give the
/// same markers.
///
/// A try passes exactly when the moments at which it first enters the markers rise in their order.
/// So those moments are worked out once, for many simulated tries and many places along each
/// stroke, and then one marker after another is moved to the place that serves it best.
std::vector<Vec2> findMarkers(const ShownStrokes& shown, Size markerSize);

/// How many markers the stroke carries. A stroke whose box could not hold two markers apart carries
/// one, so that the way it runs is not checked.
int markerCountOn(const Polyline& stroke, Size markerSize);

}  // namespace tovalune::builder
