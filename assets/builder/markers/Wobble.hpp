#pragma once

#include "assets/builder/svg/Polyline.hpp"
#include "engine/Random.hpp"

namespace tovalune::builder {

/// The line as an unsteady finger follows it: swaying smoothly in any direction, and at its worst
/// exactly `amplitude` from where it should be. The line's points must be evenly spaced.
Polyline wobbled(Polyline line, float amplitude, Random& random);

}  // namespace tovalune::builder
