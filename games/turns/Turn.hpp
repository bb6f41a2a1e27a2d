#pragma once

#include "engine/render/ParticleRecipe.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/scene/Timer.hpp"

namespace tovalune::games {

/// What a turn needs of its quiz.
struct Stage {
  Node& scene;
  Timer& nextTurn;
  /// Lies on the scene, so that it covers the bursts before it; the next turn takes it away.
  NodeRef<Sprite>& correctStamp;
};

/// One task for the child, and all that it shows and has pending: removing it ends everything.
class Turn : public Node {
 public:
  /// Once the answer is given, the turn is told of no more touches.
  bool answerLocked() const { return answerLocked_; }

  /// The first finger comes down, and lifts.
  virtual void press(Vec2 /*point*/) {}
  virtual void tap(Vec2 point) = 0;

 protected:
  explicit Turn(const Stage& stage) : stage_(stage) {}

  void lockAnswer() { answerLocked_ = true; }
  void nextTurnAfter(float seconds) { stage_.nextTurn.after(seconds); }

  /// A burst of stars, from strength 0, the largest, to 4.
  void setParticle4(Vec2 point, int strength);
  void burst(Vec2 point, const ParticleRecipe& recipe);
  /// Over what the answer was, in the space of the turn, which is the scene's.
  void fadeInCorrectStamp(Vec2 point, float scale);

 private:
  Stage stage_;
  bool answerLocked_ = false;
};

}  // namespace tovalune::games
