#pragma once

#include <memory>

#include "app/CommonS.hpp"
#include "engine/scene/Transition.hpp"

namespace tovalune {

/// The tiles run one way going in and the other coming back. On every second visit to the quizzes,
/// each move there and back is a flip instead.
TransitionStyle transitionBetween(SceneId from, SceneId to, int gameSelectCounter);

/// Stands between any two scenes for one frame, so that the old one is gone before the new one is
/// built. It leads to `nextSceneId`.
class LoadS final : public CommonS {
 public:
  static std::unique_ptr<Node> scene() { return std::make_unique<LoadS>(); }

  LoadS();

 private:
  static void moveToNextScene();
};

}  // namespace tovalune
