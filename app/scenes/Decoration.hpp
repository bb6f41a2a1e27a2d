#pragma once

#include "engine/scene/Sprite.hpp"

namespace tovalune {

/// A picture on the main menu that fidgets under a finger and does its trick when that is lifted.
class Decoration : public Sprite {
 public:
  using Sprite::Sprite;

  /// While its trick runs, a decoration takes no notice of touches.
  virtual bool isBusy() const { return false; }
  virtual void fidget();
  virtual void perform() = 0;

  /// Stops fidgeting and comes to rest.
  void settle();

 protected:
  static Action straighten(float seconds, float scale = 1);
};

}  // namespace tovalune
