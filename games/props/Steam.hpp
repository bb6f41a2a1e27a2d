#pragma once

#include "games/props/Train.hpp"

namespace tovalune::games {

/// Puffs that leave a train's pump one after another. They rise straight up, and so trail behind
/// while it drives.
class Steam final : public Node {
 public:
  explicit Steam(const Train& train);

 private:
  /// One rise of a puff, from wherever the pump is by then.
  Action pongAni(Sprite& puff) const;
  void resetPong(Sprite& puff) const;

  const Train& train_;
};

}  // namespace tovalune::games
