#pragma once

#include "writing/canvas/Crayons.hpp"

namespace tovalune::writing {

/// Deals the colour numbers 1..7, round and round.
class ColorCycle {
 public:
  int next() { return last_ = last_ % kCrayonCount + 1; }

 private:
  int last_ = 0;
};

}  // namespace tovalune::writing
