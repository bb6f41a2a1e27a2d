/*
 * Hands out each frame's time, first to actions and then to timers, from two lists that callbacks
 * may change while they are being walked. Stopping leaves a null in place, and the nulls are swept
 * out after both loops, so indices hold throughout.
 */
#include "engine/scene/Scheduler.hpp"

#include <algorithm>

#include "engine/scene/Node.hpp"
#include "engine/scene/Timer.hpp"

namespace tovalune {

void Scheduler::advance(double seconds) {
  frameSeconds_ = static_cast<float>(seconds);
  // Counted before anything runs, so that entries appended during the frame wait for the next one.
  const std::size_t actionCount = actions_.size();
  const std::size_t timerCount = timers_.size();

  for (std::size_t i = 0; i < actionCount; ++i) {
    // The list holds pointers, so this reference survives if the action starts another and
    // actions_ reallocates.
    Running& running = *actions_[i];
    if (running.node == nullptr || !running.node->isEntered()) continue;
    if (running.action.advance(running.node, seconds)) running.node = nullptr;
  }
  for (std::size_t i = 0; i < timerCount; ++i) {
    if (timers_[i] != nullptr) timers_[i]->advance(seconds);
  }

  std::erase_if(actions_, [](const auto& running) { return running->node == nullptr; });
  std::erase(timers_, nullptr);
}

void Scheduler::run(Node& node, Action action) {
  actions_.push_back(std::make_unique<Running>(Running{&node, std::move(action)}));
}

void Scheduler::stopActionsOf(const Node& node) {
  for (const auto& running : actions_) {
    if (running->node == &node) running->node = nullptr;
  }
}

void Scheduler::add(Timer& timer) { timers_.push_back(&timer); }

void Scheduler::remove(const Timer& timer) { std::ranges::replace(timers_, &timer, nullptr); }

int Scheduler::runningActions() const {
  return static_cast<int>(
      std::ranges::count_if(actions_, [](const auto& running) { return running->node; }));
}

// Leaves out cancelled timers that still await the sweep: 5 slots with 2 nulls count as 3.
int Scheduler::pendingTimers() const {
  return static_cast<int>(timers_.size() - std::ranges::count(timers_, nullptr));
}

Scheduler& scheduler() {
  static Scheduler instance;
  return instance;
}

}  // namespace tovalune
