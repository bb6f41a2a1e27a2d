/*
 * Turns a grey picture into horizontal runs of painting pixels and uses them to draw stamps into a
 * fresh bitmap. The mask comes from setGray and is read by later calls. The two stamp methods
 * differ in how they turn points into squares; paint then cuts the squares to the canvas and fills
 * the runs of each one in a single colour.
 */
#include "writing/canvas/Brush.hpp"

#include <algorithm>
#include <cmath>

namespace tovalune::writing {

bool Brush::setGray(const Image& picture) {
  // Cleared before the size check, so a refused picture leaves no runs rather than the previous
  // shape.
  brushMask_.clear();
  if (picture.width() != brushSize_ || picture.height() != brushSize_) return false;

  for (int row = 0; row < brushSize_; ++row) {
    bool inRun = false;
    for (int column = 0; column < brushSize_; ++column) {
      // Only red is read, which is enough for grey. Red 154 gives 101 and paints; red 155 gives
      // 100 and does not.
      const bool paints = 255 - picture.at(column, row).r > kMaskThreshold;
      // A run starts with width 0 because the next line counts its first pixel too.
      if (paints && !inRun) brushMask_.push_back({column, row, 0, 1});
      if (paints) ++brushMask_.back().width;
      inRun = paints;
    }
  }
  return true;
}

std::optional<Stamp> Brush::stampAlong(std::span<const Vec2> points, Color color,
                                       const PixelRect& canvas) const {
  return paint(squaresAlong(points, canvas.height), color, canvas);
}

// Unlike the points of a batch, this one is placed by its distance from the bottom edge.
std::optional<Stamp> Brush::stampAt(Vec2 point, Color color, const PixelRect& canvas) const {
  const int brushHalf = brushSize_ / 2;
  // The fraction is dropped before the subtraction. With a height of 768 and y 10.5 the row is
  // 758, where squaresAlong would floor 757.5 to 757.
  const int centreRow = canvas.height - static_cast<int>(point.y);
  const PixelRect square{static_cast<int>(point.x) - brushHalf, centreRow - brushHalf, brushSize_,
                         brushSize_};
  return paint({&square, 1}, color, canvas);
}

std::optional<Stamp> Brush::paint(std::span<const PixelRect> squares, Color color,
                                  const PixelRect& canvas) const {
  PixelRect area;
  for (const PixelRect& square : squares) area = enclosing(area, overlap(square, canvas));
  if (area.empty()) return std::nullopt;

  Image bitmap(area.width, area.height);
  for (const PixelRect& square : squares) {
    for (const PixelRect& run : brushMask_) {
      // Cut to the common area, so the fill below stays inside the bitmap, whose origin is the
      // area's corner.
      const PixelRect part =
          overlap({square.left + run.left, square.top + run.top, run.width, 1}, area);
      if (part.empty()) continue;
      std::fill_n(&bitmap.at(part.left - area.left, part.top - area.top), part.width, color);
    }
  }
  return Stamp{area, std::move(bitmap)};
}

std::vector<PixelRect> Brush::squaresAlong(std::span<const Vec2> points, int flipHeight) const {
  const int brushHalf = brushSize_ / 2;
  std::vector<PixelRect> squares;
  Vec2 last;
  for (const Vec2 point : points) {
    const Vec2 flipped{point.x, std::floor(flipHeight - point.y)};
    const Vec2 moved = flipped - last;
    const bool near = std::abs(moved.x) <= kStampSpacing && std::abs(moved.y) <= kStampSpacing;
    // The first point has no predecessor and is stamped regardless. Distance counts from the last
    // stamp, not the last point: x 0, 12, 24 on one row stamps 0 and 24.
    if (near && !squares.empty()) continue;
    last = flipped;
    squares.push_back({static_cast<int>(std::floor(flipped.x)) - brushHalf,
                       static_cast<int>(flipped.y) - brushHalf, brushSize_, brushSize_});
  }
  return squares;
}

}  // namespace tovalune::writing
