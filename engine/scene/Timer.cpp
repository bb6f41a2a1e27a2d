/*
 * Counts time towards an interval while enlisted with the scheduler, then runs the callback.
 * pending_ mirrors that enlistment, so a timer is listed once at most.
 */
#include "engine/scene/Timer.hpp"

#include <algorithm>

#include "engine/scene/Scheduler.hpp"

namespace tovalune {

Timer::Timer(std::function<void()> callback)
    : callback_(std::make_shared<const std::function<void()>>(std::move(callback))) {}

void Timer::restart(float seconds) {
  cancel();
  after(seconds);
}

void Timer::cancel() {
  if (pending_) scheduler().remove(*this);
  pending_ = false;
}

void Timer::schedule(float seconds, bool repeats) {
  interval_ = seconds;
  repeats_ = repeats;
  if (pending_) return;
  pending_ = true;
  elapsed_ = 0;
  scheduler().add(*this);
}

void Timer::advance(double seconds) {
  elapsed_ += seconds;
  if (!hasPassed(interval_, elapsed_)) return;
  if (repeats_) {
    // Runs that slow frames left no room for are dropped, not made up for later.
    elapsed_ = std::min(elapsed_ - interval_, interval_);
  } else {
    // Leaves the list before the callback runs, so that the callback can schedule the timer again.
    cancel();
  }
  // This copy keeps the function alive if it destroys the timer; no member may be used after the
  // call.
  const auto callback = callback_;
  (*callback)();
}

}  // namespace tovalune
