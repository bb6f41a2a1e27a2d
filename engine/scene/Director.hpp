#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Node.hpp"
#include "engine/scene/TouchDispatcher.hpp"
#include "engine/scene/Transition.hpp"

namespace tovalune {

/// Runs one scene at a time: gives it time and touches, draws it, and replaces it.
class Director {
 public:
  /// After a stall, no more time than this passes in one frame.
  static constexpr double kLongestFrame = 0.1;

  explicit Director(Size designSize) : designSize_(designSize) {}

  /// The size of the space in which scenes are laid out. It is shown whole in any window.
  Size designSize() const { return designSize_; }
  void setDesignSize(Size size) { designSize_ = size; }

  /// The scene takes over when the frame under way ends, or at once if it is the first. The one it
  /// replaces is destroyed at that moment, before the new one is given any time.
  void replaceScene(std::unique_ptr<Node> scene);

  /// Likewise, but both scenes run until the transition is over.
  void replaceScene(std::unique_ptr<Node> scene, TransitionStyle style, float seconds);

  /// During a transition, the incoming scene.
  Node* scene() const { return scene_.get(); }
  std::optional<TransitionStyle> transitionStyle() const;

  /// Everything that a frame does except drawing.
  void step(double seconds);
  void draw(Renderer& renderer, const Surface& screen) const;

  /// While paused, time stands still and no touch is delivered.
  void pause();
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }

  /// No touch is delivered from the call that replaces a scene until the change is complete.
  void touchDown(const Touch& touch);
  void touchMove(const Touch& touch);
  void touchUp(const Touch& touch);
  void cancelTouch(int id) { touches_.cancel(id); }
  void cancelTouches() { touches_.cancelAll(); }

 private:
  struct Replacement {
    std::unique_ptr<Node> scene;
    std::optional<TransitionStyle> style;
    float seconds = 0;
  };

  bool takesTouches() const { return scene_ && !paused_ && !next_.scene && !transition_; }
  void changeScene();

  Size designSize_;
  std::unique_ptr<Node> scene_;
  std::optional<Transition> transition_;
  Replacement next_;
  TouchDispatcher touches_;
  bool paused_ = false;
};

/// The running engine's director.
Director& director();

}  // namespace tovalune
