// The actions that are made of other actions, and callbacks. Tweens.cpp has the rest.

#include "engine/scene/Action.hpp"

#include <algorithm>

namespace tovalune {
namespace {

class Call final : public Action::Step {
 public:
  explicit Call(std::function<void()> callback) : callback_(std::move(callback)) {}

  // Takes no time, so all of it is handed on. The callback may turn the node null, which is why
  // the steps that hold others look at it after each advance.
  std::optional<double> advance(Action::Target /*node*/, double seconds) override {
    callback_();
    return seconds;
  }

 private:
  std::function<void()> callback_;
};

class Sequence final : public Action::Step {
 public:
  explicit Sequence(std::vector<Action> actions) : actions_(std::move(actions)) {}

  // If the first action leaves 0.02 of 0.05 seconds, the second gets 0.02 in the same call. An
  // unfinished action keeps `current_` in place, so the next call resumes there.
  std::optional<double> advance(Action::Target node, double seconds) override {
    for (; current_ < actions_.size(); ++current_) {
      const std::optional<double> left = actions_[current_].advance(node, seconds);
      if (!left || node == nullptr) return std::nullopt;
      seconds = *left;
    }
    current_ = 0;
    return seconds;
  }

 private:
  std::vector<Action> actions_;
  std::size_t current_ = 0;
};

class Together final : public Action::Step {
 public:
  explicit Together(std::vector<Action> actions)
      : actions_(std::move(actions)), done_(actions_.size()) {}

  // Each unfinished action gets the same time, and the least left over counts: of 0.05 seconds,
  // 0.03 and 0.01 left give 0.01. With no actions all of it is left.
  std::optional<double> advance(Action::Target node, double seconds) override {
    double leftByAll = seconds;
    bool allDone = true;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
      if (done_[i]) continue;
      const std::optional<double> left = actions_[i].advance(node, seconds);
      if (node == nullptr) return std::nullopt;
      done_[i] = left.has_value();
      allDone = allDone && left.has_value();
      leftByAll = std::min(leftByAll, left.value_or(0));
    }
    if (!allDone) return std::nullopt;
    // Cleared so that an enclosing repeat can run the whole group again.
    done_.assign(done_.size(), false);
    return leftByAll;
  }

 private:
  std::vector<Action> actions_;
  std::vector<bool> done_;
};

class Repeat final : public Action::Step {
 public:
  Repeat(int times, Action action) : times_(times), action_(std::move(action)) {}

  // Several laps may fit into one call: with laps of 0.04 seconds, 0.1 completes two and gives the
  // third 0.02. With `times` at zero or below, it is done at once and hands on all the time.
  std::optional<double> advance(Action::Target node, double seconds) override {
    for (; laps_ < times_; ++laps_) {
      const std::optional<double> left = action_.advance(node, seconds);
      if (!left || node == nullptr) return std::nullopt;
      seconds = *left;
    }
    laps_ = 0;
    return seconds;
  }

 private:
  int times_;
  int laps_ = 0;
  Action action_;
};

class Forever final : public Action::Step {
 public:
  explicit Forever(Action action) : action_(std::move(action)) {}

  // Never reports that it is done, so a sequence doesn't get past it. A lap that took no time ends
  // this call, and the next call starts another.
  std::optional<double> advance(Action::Target node, double seconds) override {
    for (;;) {
      const std::optional<double> left = action_.advance(node, seconds);
      // A lap that took no time would be followed by no end of others.
      if (!left || node == nullptr || *left >= seconds) return std::nullopt;
      seconds = *left;
    }
  }

 private:
  Action action_;
};

}  // namespace

Action call(std::function<void()> callback) {
  return Action(std::make_unique<Call>(std::move(callback)));
}

Action sequence(std::vector<Action> actions) {
  return Action(std::make_unique<Sequence>(std::move(actions)));
}

Action together(std::vector<Action> actions) {
  return Action(std::make_unique<Together>(std::move(actions)));
}

Action repeat(int times, Action action) {
  return Action(std::make_unique<Repeat>(times, std::move(action)));
}

Action forever(Action action) { return Action(std::make_unique<Forever>(std::move(action))); }

}  // namespace tovalune
