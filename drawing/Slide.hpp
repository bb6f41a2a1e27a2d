#pragma once

#include "app/Layout.hpp"
#include "engine/scene/Action.hpp"

namespace tovalune::drawing {

/// How long a picture zooms between the list and the canvas, while the tools slide in or out.
inline constexpr float kZoomSeconds = 0.35f;

/// The tools slide in as a picture opens, and out as it closes.
enum class Slide { in, out };

/// The way in of the tools that wait above the screen.
inline constexpr Vec2 kToolSlide = layoutVector(0, -120);

/// Moves by the distance as the tools slide in, and back by it as they slide out.
[[nodiscard]] inline Action sliding(Slide slide, Vec2 distance) {
  return moveBy(kZoomSeconds, slide == Slide::in ? distance : -distance);
}

}  // namespace tovalune::drawing
