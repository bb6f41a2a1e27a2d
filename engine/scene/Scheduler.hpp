#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Action.hpp"

namespace tovalune {

class Timer;

/// Whether a duration is over. The slack keeps rounding from putting off by a frame what is due.
constexpr bool hasPassed(double duration, double elapsed) { return elapsed >= duration - 1e-5; }

/// Gives the running actions and the pending timers their time. Scenes reach it only through `Node`
/// and `Timer`.
class Scheduler {
 public:
  /// One frame: the actions, then the timers. What they start has its first turn in the next.
  void advance(double seconds);

  /// The length of the frame under way.
  float frameSeconds() const { return frameSeconds_; }

  void run(Node& node, Action action);
  void stopActionsOf(const Node& node);

  void add(Timer& timer);
  void remove(const Timer& timer);

  int runningActions() const;
  int pendingTimers() const;

 private:
  struct Running {
    Node* node;
    Action action;
  };

  // What is stopped is only marked, by a null, until the frame ends: it may be what is running.
  std::vector<std::unique_ptr<Running>> actions_;
  std::vector<Timer*> timers_;
  float frameSeconds_ = 0;
};

Scheduler& scheduler();

}  // namespace tovalune
