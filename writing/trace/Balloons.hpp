#pragma once

#include <vector>

#include "engine/scene/Sprite.hpp"
#include "writing/trace/ColorCycle.hpp"
#include "writing/trace/Shapes.hpp"

namespace tovalune::writing {

/// The balloons at the ends of one shape's roads.
class Balloons final : public Node {
 public:
  Balloons(const ShapeLayout& layout, ColorCycle& colors);

  /// The balloon under a finger that comes down, if there is one, bumps.
  void balAni(Vec2 point);
  /// The one under a finger that lifts flies away, and is back a little later.
  void balAni2(Vec2 point);
  /// They all wobble from now on.
  void successbalAction();

 private:
  struct Balloon {
    Sprite& sprite;
    bool popped = false;
  };

  Balloon* restingAt(Vec2 point);

  float restScale_;
  std::vector<Balloon> balloons_;
};

}  // namespace tovalune::writing
