/*
 * Intersects and joins pixel blocks, and bounds and inverts affine maps. Nothing here fails: an
 * empty block or a map without an inverse has a result of its own.
 */
#include "engine/Geometry.hpp"

#include <algorithm>
#include <limits>

namespace tovalune {

PixelRect overlap(const PixelRect& a, const PixelRect& b) {
  const int left = std::max(a.left, b.left);
  const int top = std::max(a.top, b.top);
  const PixelRect shared{left, top, std::min(a.left + a.width, b.left + b.width) - left,
                         std::min(a.top + a.height, b.top + b.height) - top};
  // Blocks over 0..10 and 20..30 give a width of 10 - 20 = -10. Such results all become the same
  // default block, so they compare equal.
  return shared.empty() ? PixelRect{} : shared;
}

PixelRect enclosing(const PixelRect& a, const PixelRect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int left = std::min(a.left, b.left);
  const int top = std::min(a.top, b.top);
  return {left, top, std::max(a.left + a.width, b.left + b.width) - left,
          std::max(a.top + a.height, b.top + b.height) - top};
}

Rect Transform::bounds(const Rect& box) const {
  const Vec2 corner = (*this)({box.x, box.y});
  const Vec2 across = xAxis * box.width;
  const Vec2 up = yAxis * box.height;
  // Only negative parts move the corner: if `across.x` is -6 and `up.x` is 0, the box starts 6
  // further left and is 6 wide.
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
  // `result` has no origin yet, so this call applies the linear part alone.
  result.origin = -result(origin);
  return result;
}

}  // namespace tovalune
