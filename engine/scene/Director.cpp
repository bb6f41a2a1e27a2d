/*
 * Holds the scene shown and at most one waiting to replace it. A frame gives time to the
 * scheduler, then to the transition, and changes scenes last, so a callback run by the scheduler
 * can ask for a new scene without destroying the current one under itself.
 */
#include "engine/scene/Director.hpp"

#include <algorithm>

#include "engine/scene/Scheduler.hpp"

namespace tovalune {

void Director::replaceScene(std::unique_ptr<Node> scene) {
  // A second request before the change destroys the scene that was waiting.
  next_ = {std::move(scene)};
  if (!scene_) changeScene();
}

void Director::replaceScene(std::unique_ptr<Node> scene, TransitionStyle style, float seconds) {
  next_ = {std::move(scene), style, seconds};
  if (!scene_) changeScene();
}

std::optional<TransitionStyle> Director::transitionStyle() const {
  if (!transition_) return std::nullopt;
  return transition_->style();
}

void Director::step(double seconds) {
  if (paused_) return;
  seconds = std::min(seconds, kLongestFrame);
  scheduler().advance(seconds);
  if (transition_) {
    transition_->advance(seconds);
    if (transition_->isOver()) transition_.reset();
  }
  if (next_.scene) changeScene();
}

// Touches are cancelled while the old scene still exists. `next_` is emptied before the new scene
// enters, so a replacement requested on entering is kept for the end of a later step.
void Director::changeScene() {
  touches_.cancelAll();
  transition_.reset();
  Replacement next = std::exchange(next_, {});
  if (next.style && scene_) {
    transition_.emplace(*next.style, next.seconds, std::move(scene_), designSize_);
  }
  scene_ = std::move(next.scene);
  scene_->enterAsScene();
}

void Director::draw(Renderer& renderer, const Surface& screen) const {
  if (transition_) return transition_->draw(renderer, screen, *scene_);
  renderer.begin(screen);
  renderer.clear(kBlack);
  if (scene_) scene_->visit(renderer);
  renderer.end();
}

void Director::pause() {
  touches_.cancelAll();
  paused_ = true;
}

void Director::touchDown(const Touch& touch) {
  if (takesTouches()) touches_.begin(*scene_, touch);
}

void Director::touchMove(const Touch& touch) {
  if (takesTouches()) touches_.move(touch);
}

void Director::touchUp(const Touch& touch) {
  if (takesTouches()) touches_.end(touch);
}

}  // namespace tovalune
