#include "engine/Geometry.hpp"

#include <algorithm>
#include <limits>

namespace tovalune {

Rect Transform::bounds(const Rect& box) const {
  const Vec2 corner = (*this)({box.x, box.y});
  const Vec2 across = xAxis * box.width;
  const Vec2 up = yAxis * box.height;
  return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
          corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f),
          std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (determinant == 0) {
    constexpr float kNowhere = std::numeric_limits<float>::quiet_NaN();
    return {.origin = {kNowhere, kNowhere}};
  }
  Transform result{
      Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  result.origin = -result(origin);
  return result;
}

}  // namespace tovalune
