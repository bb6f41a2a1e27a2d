#pragma once

#include "engine/Random.hpp"
#include "engine/scene/Action.hpp"

namespace tovalune::games {

/// An option's way from its card to the gap in the train, with one of four flourishes.
class OptionFlight {
 public:
  OptionFlight(Vec2 card, Vec2 gap, float scale, Random& random);

  [[nodiscard]] Action there() const;
  [[nodiscard]] Action back() const;

 private:
  Action flourish(float seconds, float swellSeconds, float spinDirection) const;
  bool fromTheRight() const { return card_.x >= gap_.x; }

  Vec2 card_;
  Vec2 gap_;
  float scale_;
  int flourish_;
};

}  // namespace tovalune::games
