#pragma once

#include "app/Platform.hpp"
#include "engine/Geometry.hpp"

// Positions are written once, in a grid of 480 x 320. Doubled, the grid is the 960 x 640 screen; on
// the larger screens each position is then shifted by offsets of its own.

namespace tovalune {

/// Shifts in design units. The 960 x 640 phone never has one.
struct Offsets {
  Vec2 pad;
  Vec2 phone1136;
  Vec2 phone1024;

  constexpr Vec2 on(PlatformType type) const {
    return ByEachPlatform<Vec2>{pad, phone1136, phone1024, {}}.on(type);
  }
};

/// These centre the grid on the screen.
inline constexpr Offsets kStandardOffsets{
    .pad = {32, 64}, .phone1136 = {88, 0}, .phone1024 = {32, 0}};

/// A distance in the grid, in design units.
constexpr Vec2 layoutVector(float dx, float dy) { return {2 * dx, 2 * dy}; }

/// A position in the grid, as tables hold it:
///
///     constexpr LayoutPoint kHome{28, 292, {{14, 116}, {10, 0}, {10, 0}}};
struct LayoutPoint {
  float x = 0;
  float y = 0;
  Offsets offsets = kStandardOffsets;

  constexpr Vec2 on(PlatformType type) const { return layoutVector(x, y) + offsets.on(type); }
  Vec2 get() const { return on(platformType()); }
};

inline constexpr LayoutPoint kScreenCentre{240, 160};

/// The design position of a point of the grid.
inline Vec2 upccp(float x, float y, const Offsets& offsets) {
  return LayoutPoint{x, y, offsets}.get();
}

/// Likewise, with the standard offsets.
inline Vec2 uccp(float x, float y) { return upccp(x, y, kStandardOffsets); }

/// Shifts a point that is already in design units.
inline Vec2 sccp(float x, float y, const Offsets& offsets) {
  return Vec2{x, y} + offsets.on(platformType());
}

}  // namespace tovalune
