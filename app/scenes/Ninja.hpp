#pragma once

#include "app/scenes/Decoration.hpp"

namespace tovalune {

/// Shoots his arrow along one of three curves, and has it back when it has flown.
class Ninja final : public Decoration {
 public:
  /// The arrow is put into `layer`, so that it doesn't fidget with him.
  explicit Ninja(Node& layer);

  bool isBusy() const override { return ninjaBusy_; }
  void perform() override;

 private:
  void ninjaActionReset();

  Sprite& arrow_;
  bool ninjaBusy_ = false;
};

}  // namespace tovalune
