#pragma once

#include <functional>

#include "engine/scene/Sprite.hpp"
#include "writing/rules/Item.hpp"

namespace tovalune::writing {

/// The two pictures of the item that is written: its channel under the canvas, and its outline,
/// stroke numbers and arrows over it.
class GuidePair {
 public:
  explicit GuidePair(Node& scene) : scene_(scene) {}

  /// Fades the item in, in place of any other. `onShown`, if given, follows the fade.
  void show(Item item, std::function<void()> onShown = {});
  void remove();

 private:
  Node& scene_;
  NodeRef<Sprite> back_;
  NodeRef<Sprite> front_;
};

}  // namespace tovalune::writing
