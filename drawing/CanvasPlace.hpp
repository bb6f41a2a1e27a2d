#pragma once

#include <algorithm>
#include <cmath>

#include "engine/Geometry.hpp"

namespace tovalune::drawing {

/// A pixel of the canvas, or of the plane around it. Rows count from the canvas's top.
struct CanvasPixel {
  int column = 0;
  int row = 0;
};

/// Where the square canvas lies on the screen. One pixel is one design unit.
struct CanvasPlace {
  int side;
  int canvasLeft;
  int canvasTop;

  /// A design point, measured from the canvas's top left corner rightwards and downwards.
  constexpr Vec2 offsetOf(Vec2 point) const { return {point.x - canvasLeft, canvasTop - point.y}; }

  /// Above the canvas the rows are negative.
  CanvasPixel pixelAt(Vec2 point) const {
    constexpr float kFarAway = 1e6;
    const Vec2 offset = offsetOf(point);
    return {static_cast<int>(std::clamp(offset.x, -kFarAway, kFarAway)),
            static_cast<int>(std::floor(std::clamp(offset.y, -kFarAway, kFarAway)))};
  }

  constexpr bool contains(CanvasPixel pixel) const {
    return pixel.column >= 0 && pixel.column < side && pixel.row >= 0 && pixel.row < side;
  }

  constexpr Vec2 centre() const { return {canvasLeft + side / 2.0f, canvasTop - side / 2.0f}; }
};

}  // namespace tovalune::drawing
