#pragma once

#include <span>

#include "app/Layout.hpp"

// Where each shape's roads and balloons stand. The dot paths are made to fit this.

namespace tovalune::writing {

inline constexpr int kShapeCount = 11;

struct ShapeLayout {
  std::span<const LayoutPoint> copies;  ///< of the road, in the order in which they are traced
  ByPlatform<float> roadScale;
  std::span<const LayoutPoint> balloons;
  ByPlatform<float> balloonScale;
  int balloonsPerColor = 2;
};

/// Of shape 1..11.
const ShapeLayout& shapeLayout(int shapeNumber);

}  // namespace tovalune::writing
