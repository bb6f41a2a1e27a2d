#pragma once

#include <functional>

#include "drawing/Slide.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/scene/Timer.hpp"

namespace tovalune::drawing {

/// The button that takes a picture once it has been held for a while, so that a child doesn't fill
/// the device with them by accident. It starts above the screen.
class Camera {
 public:
  Camera(Node& scene, std::function<void()> onCapture);

  /// False if the point is not on the button.
  bool startHold(Vec2 point);
  /// Sliding off the button ends the hold.
  void continueHold(Vec2 point);
  void endHold();

  void slide(Slide slide) { button_.run(sliding(slide, kToolSlide)); }

 private:
  Node& scene_;
  Sprite& button_;
  NodeRef<Sprite> overlay_;
  Timer capturePending_;
};

}  // namespace tovalune::drawing
