#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "app/shared/Stamp.hpp"
#include "drawing/CanvasPlace.hpp"
#include "drawing/RegionMap.hpp"
#include "drawing/StampShapes.hpp"
#include "drawing/Tools.hpp"
#include "engine/Random.hpp"

namespace tovalune::drawing {

/// What the child paints with.
struct Paint {
  Tool tool;
  Color color;
  const StampShapes& shapes;
  const DotSize& size;
  float spraySpacing;
};

/// Turns the points of one stroke into stamps that touch only the stroke's region. Points are in
/// design units. Where no pixel would be painted there is no stamp.
class Stamper {
 public:
  /// The map must outlive the stamper.
  Stamper(CanvasPlace place, const RegionMap& regionMap, int strokeRegion);

  /// The dot with which the stroke starts.
  std::optional<Stamp> drawDot(const Paint& paint, Vec2 point);

  /// A stretch of the stroke, whose first point repeats the last one of the stretch before.
  std::optional<Stamp> drawDots(const Paint& paint, std::span<const Vec2> curve, Random& random);

 private:
  std::vector<CanvasPixel> spaceEvenly(std::span<const Vec2> curve, float spacing) const;
  std::vector<CanvasPixel> spaceCrayon(std::span<const Vec2> curve, const DotSize& size,
                                       Random& random);
  std::optional<Stamp> lay(const Paint& paint, const StampGrid& grid,
                           std::span<const CanvasPixel> centres, PixelRect area);
  bool deepensCrayon(int column, int row, std::uint8_t alpha);

  CanvasPlace place_;
  const RegionMap& regionMap_;
  int strokeRegion_;
  std::vector<std::uint8_t> crayonAlphaMap_;  // the most that this stroke has laid on each pixel
  std::optional<Vec2> lastCrayonStamp_;
};

}  // namespace tovalune::drawing
