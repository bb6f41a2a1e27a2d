/*
 * Builds the square grids of paint strength that the tools stamp with, once for each dot size. The
 * disc comes from arithmetic, the spray and crayon grids from images.
 */
#include "drawing/StampShapes.hpp"

#include <algorithm>
#include <functional>

namespace tovalune::drawing {
namespace {

constexpr std::uint8_t kFull = 255;
// Compared with the inverted red channel: red 154 gives 101 and paints, red 155 gives 100 and
// doesn't.
constexpr int kSprayThreshold = 100;
constexpr double kCrayonStrength = 0.9;

template <class Coverage>
StampGrid gridOf(int side, const Image& image, Coverage coverage) {
  StampGrid grid(side * side);
  for (int row = 0; row < std::min(side, image.height()); ++row) {
    for (int column = 0; column < std::min(side, image.width()); ++column) {
      grid[row * side + column] = static_cast<std::uint8_t>(coverage(image.at(column, row)));
    }
  }
  return grid;
}

}  // namespace

StampGrid discOf(int radius) {
  StampGrid grid;
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      // The outermost cells stay empty: at radius 20, dx = 20 gives 400, which isn't below 400.
      grid.push_back(dx * dx + dy * dy < radius * radius ? kFull : 0);
    }
  }
  return grid;
}

StampShapes::StampShapes(int radius, const Image& grey, const Image& crayon)
    : stampRadius(radius),
      discGrid(discOf(radius)),
      sprayGrid(gridOf(side(), grey,
                       [](Color pixel) { return 255 - pixel.r > kSprayThreshold ? kFull : 0; })),
      sprayInDiscGrid(discGrid.size()),
      crayonAlpha(gridOf(side(), crayon, [](Color pixel) { return pixel.a * kCrayonStrength; })) {
  // Both grids hold only 0 or 255, so a bitwise and keeps the cells that are full in both.
  std::ranges::transform(sprayGrid, discGrid, sprayInDiscGrid.begin(), std::bit_and<>());
}

}  // namespace tovalune::drawing
