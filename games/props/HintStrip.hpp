#pragma once

#include "engine/scene/Sprite.hpp"
#include "games/rules/Deals.hpp"

namespace tovalune::games {

/// The target's gojūon row on the game bar, with a question mark in the target's own place.
class HintStrip final : public Node {
 public:
  HintStrip(int target, Script script);

  /// Fades the target in where the question mark was.
  void reveal();

 private:
  std::string tile(int kanaNumber) const;

  int target_;
  Script script_;
  Sprite* question_ = nullptr;
};

}  // namespace tovalune::games
