#pragma once

#include "app/scenes/Decoration.hpp"

namespace tovalune {

/// Answers each touch with the next of three tricks.
class Oni final : public Decoration {
 public:
  Oni();

  bool isBusy() const override { return oniBusy_; }
  void perform() override;

 private:
  static Action hop();
  static Action tremble();
  static Action bounce();

  void oniActionReset() { oniBusy_ = false; }

  bool oniBusy_ = false;
  int oniState_ = 0;  // the trick that comes next
};

}  // namespace tovalune
