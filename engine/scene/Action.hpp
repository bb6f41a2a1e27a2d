#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Geometry.hpp"

namespace tovalune {

class Node;

/// Something that happens to a node over time; see `Node::run`. Times are seconds and angles
/// degrees clockwise. Each action starts from the state in which it finds the node.
class Action {
 public:
  /// The node acted on. It turns null the moment the action is stopped or the node destroyed, which
  /// any callback may bring about.
  using Target = Node* const&;

  class Step {
   public:
    virtual ~Step() = default;

    /// Gives the time left over once the step is done; it is then ready to run again.
    virtual std::optional<double> advance(Target node, double seconds) = 0;
  };

  explicit Action(std::unique_ptr<Step> step) : step_(std::move(step)) {}

  std::optional<double> advance(Target node, double seconds) {
    return step_->advance(node, seconds);
  }

 private:
  std::unique_ptr<Step> step_;
};

/// A cubic curve from wherever the node is.
struct Curve {
  Vec2 control1;
  Vec2 control2;
  Vec2 end;
};

// Moves and relative rotations that run on one node at the same time add up.
[[nodiscard]] Action moveBy(float seconds, Vec2 distance);
[[nodiscard]] Action moveTo(float seconds, Vec2 position);
[[nodiscard]] Action curveBy(float seconds, const Curve& relative);
[[nodiscard]] Action curveTo(float seconds, const Curve& absolute);
[[nodiscard]] Action rotateBy(float seconds, float degrees);
/// Takes the short way round.
[[nodiscard]] Action rotateTo(float seconds, float degrees);

[[nodiscard]] Action scaleTo(float seconds, float scale);
[[nodiscard]] Action scaleTo(float seconds, float x, float y);
[[nodiscard]] Action scaleBy(float seconds, float factor);
[[nodiscard]] Action scaleBy(float seconds, float x, float y);

[[nodiscard]] Action fadeIn(float seconds);
[[nodiscard]] Action fadeOut(float seconds);

[[nodiscard]] Action delay(float seconds);
/// The callback may do anything: stop the action, remove the node, replace the scene.
[[nodiscard]] Action call(std::function<void()> callback);

/// One after another. Time left over from one goes to the next, so a timeline doesn't drift.
[[nodiscard]] Action sequence(std::vector<Action> actions);
/// All at once, until the longest is done.
[[nodiscard]] Action together(std::vector<Action> actions);
[[nodiscard]] Action repeat(int times, Action action);
[[nodiscard]] Action forever(Action action);

template <std::same_as<Action>... Actions>
std::vector<Action> listOf(Actions... actions) {
  std::vector<Action> list;
  list.reserve(sizeof...(actions));
  (list.push_back(std::move(actions)), ...);
  return list;
}

template <std::same_as<Action>... Actions>
[[nodiscard]] Action sequence(Actions... actions) {
  return sequence(listOf(std::move(actions)...));
}

template <std::same_as<Action>... Actions>
[[nodiscard]] Action together(Actions... actions) {
  return together(listOf(std::move(actions)...));
}

}  // namespace tovalune
