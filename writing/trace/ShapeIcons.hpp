#pragma once

#include <optional>

#include "engine/scene/Node.hpp"

namespace tovalune::writing {

/// The row of all the shapes, along the top of the screen.
class ShapeIcons final : public Node {
 public:
  ShapeIcons();

  /// Shows that shape's icon larger than the rest.
  void setMenuSize(int shapeNumber);

  /// Where two icons overlap, the left one counts.
  std::optional<int> shapeAt(Vec2 point) const;

 private:
  Node& icon(int shapeNumber) const { return *children()[shapeNumber - 1]; }
};

}  // namespace tovalune::writing
