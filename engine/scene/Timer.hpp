#pragma once

#include <functional>
#include <memory>

namespace tovalune {

/// A callback that can be scheduled, kept as a member of whatever it calls into:
///
///     Timer reload_{[this] { reloadWrite(); }};
///
/// It dies with its owner, so it never calls into something that is gone. Timers due in one frame
/// run in the order in which they were scheduled, after the frame's actions. The callback may do
/// anything, even destroy the timer.
class Timer {
 public:
  explicit Timer(std::function<void()> callback);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { cancel(); }

  /// Runs once; 0 means the next frame. For a pending timer only the interval changes: the time
  /// that has passed still counts.
  void after(float seconds) { schedule(seconds, false); }

  /// Runs once, counting from now even if it was pending.
  void restart(float seconds);

  /// Runs until it is cancelled, at most once a frame. The remainder of an interval is kept.
  void every(float seconds) { schedule(seconds, true); }

  /// A step of each frame, before the frame is drawn.
  void everyFrame() { every(0); }

  void cancel();
  bool pending() const { return pending_; }

 private:
  friend class Scheduler;

  void schedule(float seconds, bool repeats);
  void advance(double seconds);

  // Shared, so that a callback that destroys its timer can hold on to itself.
  std::shared_ptr<const std::function<void()>> callback_;
  double interval_ = 0;
  double elapsed_ = 0;
  bool repeats_ = false;
  bool pending_ = false;
};

}  // namespace tovalune
