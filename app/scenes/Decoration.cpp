/*
 * Presses a picture down and sets it pulsing, then stops that motion before easing it back to full
 * size and upright.
 */
#include "app/scenes/Decoration.hpp"

#include "app/shared/Motions.hpp"

namespace tovalune {

void Decoration::fidget() {
  constexpr float kPressed = 0.94f;
  setScale(kPressed);
  run(pulse(0.4f, kPressed, 1));
}

void Decoration::settle() {
  stopActions();
  run(straighten(0.4f));
}

Action Decoration::straighten(float seconds, float scale) {
  return together(scaleTo(seconds, scale), rotateTo(seconds, 0));
}

}  // namespace tovalune
