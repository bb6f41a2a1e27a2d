/*
 * Turns stroke points into bitmaps of paint, cut to the region in which the stroke runs. Points
 * are first thinned out to stamp centres, by even spacing for brush and spray and by random
 * spacing for the crayon. The tool's grid is then merged over all centres into one coverage, and
 * lay copies it pixel by pixel where the region matches. The crayon also carries state through the
 * stroke, its last stamp and the alpha laid on each pixel, so a stamper serves one stroke and
 * needs its stretches in order.
 */
#include "drawing/Stamper.hpp"

#include <algorithm>
#include <cmath>

namespace tovalune::drawing {
namespace {

constexpr float kBrushSpacing = 5;

// Measured on each axis by itself, so the reach is a square: with spacing 5, a point 5 across and
// 5 down still counts as within.
bool isWithin(float spacing, Vec2 a, Vec2 b) {
  return std::abs(a.x - b.x) <= spacing && std::abs(a.y - b.y) <= spacing;
}

PixelRect squareAround(CanvasPixel centre, const StampShapes& shapes) {
  return {centre.column - shapes.stampRadius, centre.row - shapes.stampRadius, shapes.side(),
          shapes.side()};
}

// For each pixel of the area, the most paint that the grid brings from any of the centres.
StampGrid coverageOf(const PixelRect& area, const StampShapes& shapes, const StampGrid& grid,
                     std::span<const CanvasPixel> centres) {
  StampGrid coverage(area.width * area.height);
  for (const CanvasPixel centre : centres) {
    const PixelRect square = squareAround(centre, shapes);
    const PixelRect part = overlap(square, area);
    if (part.empty()) continue;
    for (int row = part.top; row < part.top + part.height; ++row) {
      // Skips the part of the grid that lies outside the area. With radius 20 and a centre at
      // column 5, the square starts at column -15, so in an area that starts at 0 reading begins
      // at grid column 15.
      const auto from = grid.begin() + (row - square.top) * square.width + part.left - square.left;
      const auto to = coverage.begin() + (row - area.top) * area.width + part.left - area.left;
      // Taking the maximum rather than the sum keeps overlapping dots of one stretch from growing
      // denser where they meet.
      std::transform(from, from + part.width, to, to,
                     [](std::uint8_t a, std::uint8_t b) { return std::max(a, b); });
    }
  }
  return coverage;
}

}  // namespace

// The crayon's alpha map is indexed by the place's side but the pixels are clipped to the region
// map, so the two sides must be equal.
Stamper::Stamper(CanvasPlace place, const RegionMap& regionMap, int strokeRegion)
    : place_(place),
      regionMap_(regionMap),
      strokeRegion_(strokeRegion),
      crayonAlphaMap_(place.side * place.side) {}

std::optional<Stamp> Stamper::drawDot(const Paint& paint, Vec2 point) {
  const CanvasPixel centre = place_.pixelAt(point);
  const auto layDot = [&](const StampGrid& grid) {
    return lay(paint, grid, {&centre, 1}, squareAround(centre, paint.shapes));
  };
  if (paint.tool == Tool::brush) return layDot(paint.shapes.discGrid);
  if (paint.tool == Tool::spray) return layDot(paint.shapes.sprayInDiscGrid);
  lastCrayonStamp_ = Vec2{place_.offsetOf(point).x, static_cast<float>(centre.row)};
  return layDot(paint.shapes.crayonAlpha);
}

std::optional<Stamp> Stamper::drawDots(const Paint& paint, std::span<const Vec2> curve,
                                       Random& random) {
  if (curve.size() < 2) return std::nullopt;
  PixelRect area;
  // The first point adds nothing to the area. If it becomes a centre, only the part of its square
  // that overlaps the later points' squares is laid.
  for (const Vec2 point : curve.subspan(1)) {
    area = enclosing(area, squareAround(place_.pixelAt(point), paint.shapes));
  }
  if (paint.tool == Tool::brush) {
    return lay(paint, paint.shapes.discGrid, spaceEvenly(curve, kBrushSpacing), area);
  }
  if (paint.tool == Tool::spray) {
    return lay(paint, paint.shapes.sprayGrid, spaceEvenly(curve, paint.spraySpacing), area);
  }
  return lay(paint, paint.shapes.crayonAlpha, spaceCrayon(curve, paint.size, random), area);
}

std::vector<CanvasPixel> Stamper::spaceEvenly(std::span<const Vec2> curve, float spacing) const {
  std::vector<CanvasPixel> centres;
  Vec2 last;
  for (const Vec2 point : curve) {
    // Distance runs from the last point kept, not the last one seen: at spacing 5, x = 0, 3, 6
    // keeps 0 and 6.
    if (!centres.empty() && isWithin(spacing, point, last)) continue;
    centres.push_back(place_.pixelAt(point));
    last = point;
  }
  return centres;
}

// Uneven steps keep the grain from forming a pattern.
std::vector<CanvasPixel> Stamper::spaceCrayon(std::span<const Vec2> curve, const DotSize& size,
                                              Random& random) {
  std::vector<CanvasPixel> centres;
  for (const Vec2 point : curve) {
    const CanvasPixel centre = place_.pixelAt(point);
    const Vec2 at{static_cast<float>(centre.column), static_cast<float>(centre.row)};
    if (lastCrayonStamp_) {
      // Drawn anew for each point, not for each stamp. The smallest dot size gives 6 plus a random
      // part below 14, in canvas pixels. The last stamp outlives the call, so spacing runs on from
      // one stretch to the next.
      const int spacing = random.below(size.crayonSpacingRange) + size.crayonSpacingBase;
      if (isWithin(spacing, at, *lastCrayonStamp_)) continue;
    }
    centres.push_back(centre);
    lastCrayonStamp_ = at;
  }
  return centres;
}

std::optional<Stamp> Stamper::lay(const Paint& paint, const StampGrid& grid,
                                  std::span<const CanvasPixel> centres, PixelRect area) {
  // Clipping comes first, because the region and crayon lookups below don't check their indices.
  area = overlap(area, regionMap_.area());
  if (area.empty() || centres.empty()) return std::nullopt;

  const StampGrid coverage = coverageOf(area, paint.shapes, grid, centres);
  Stamp stamp{area, Image(area.width, area.height)};
  bool painted = false;
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      const std::uint8_t alpha = coverage[y * area.width + x];
      const int column = area.left + x;
      const int row = area.top + y;
      if (alpha == 0 || regionMap_.at(column, row) != strokeRegion_) continue;
      // This test also records the alpha, so it must come after the region test; otherwise pixels
      // that get no paint would be marked as painted.
      if (paint.tool == Tool::crayon && !deepensCrayon(column, row, alpha)) continue;
      stamp.bitmap.at(x, y) = withAlpha(paint.color, alpha);
      painted = true;
    }
  }
  if (!painted) return std::nullopt;
  return stamp;
}

// Lets a crayon pixel be painted again only with more alpha than before in this stroke. Alphas of
// 100, 150 and 120 in turn paint twice, and the third is dropped.
bool Stamper::deepensCrayon(int column, int row, std::uint8_t alpha) {
  std::uint8_t& deepest = crayonAlphaMap_[column + row * place_.side];
  if (alpha <= deepest) return false;
  deepest = alpha;
  return true;
}

}  // namespace tovalune::drawing
