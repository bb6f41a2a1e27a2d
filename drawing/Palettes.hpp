#pragma once

#include <optional>
#include <vector>

#include "drawing/Selection.hpp"
#include "drawing/Slide.hpp"
#include "engine/scene/Sprite.hpp"

namespace tovalune::drawing {

/// The two trays of twelve crayons, with the tool's icon lying on the chosen one. They start
/// beyond the screen's sides.
class Palettes {
 public:
  /// The selection must outlive the palettes.
  Palettes(Node& scene, const Selection& selection);

  /// The index of the crayon at a point on the screen.
  [[nodiscard]] std::optional<int> crayonAt(Vec2 point) const;

  /// Brings the indicator up to date. The palettes must be standing still.
  void showSelection();

  void slide(Slide slide);

 private:
  enum class Side { left, right };

  Node& setCrayon(Node& scene, Side side);  // builds one palette

  const Selection& selection_;
  std::vector<Sprite*> crayons_;
  Node& leftPalette_;
  Node& rightPalette_;
  Sprite& indicator_;
};

}  // namespace tovalune::drawing
