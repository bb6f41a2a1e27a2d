#pragma once

#include <cstdint>
#include <vector>

#include "engine/io/Image.hpp"

namespace tovalune::drawing {

/// How much paint each pixel of a square gets, from 0 to 255, row by row from the top.
using StampGrid = std::vector<std::uint8_t>;

/// Full where a cell is nearer to the centre than the radius. Its side is 2 × radius + 1.
StampGrid discOf(int radius);

/// The tools' shapes at one dot size, worked out once.
struct StampShapes {
  /// The spray paints where `grey` is dark, the crayon by the alpha of `crayon`. An image is laid
  /// on the grid's top left corner; cells that it doesn't reach get no paint.
  StampShapes(int radius, const Image& grey, const Image& crayon);

  int side() const { return 2 * stampRadius + 1; }

  int stampRadius;
  StampGrid discGrid;
  StampGrid sprayGrid;
  StampGrid sprayInDiscGrid;  ///< the spray's first dot
  StampGrid crayonAlpha;
};

}  // namespace tovalune::drawing
