// The actions that change a node gradually.

#include <algorithm>

#include "engine/scene/Action.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Scheduler.hpp"

namespace tovalune {
namespace {

// `Begin` looks at the node when the action starts and returns what changes it from then on: a
// function of the node and of the progress from 0 to 1.
template <class Begin>
class Tween final : public Action::Step {
 public:
  Tween(float duration, Begin begin) : duration_(duration), begin_(begin) {}

  // Gives nothing while the tween is still running. The step that ends it gives the seconds left
  // over: with a duration of 0.3 and steps of 0.2, the second step reaches 0.4 and gives 0.1.
  std::optional<double> advance(Action::Target node, double seconds) override {
    // An empty change_ marks a fresh start. The node is therefore read on the first step, not when
    // the action is made, and a tween may be built long before it runs.
    if (!change_) {
      change_.emplace(begin_(*node));
      elapsed_ = 0;
    }
    elapsed_ += seconds;
    if (!hasPassed(duration_, elapsed_)) {
      (*change_)(*node, static_cast<float>(elapsed_ / duration_));
      return std::nullopt;
    }
    (*change_)(*node, 1.0f);
    // Advanced again after its end, the tween looks at the node anew and goes on from the state it
    // finds.
    change_.reset();
    return std::max(elapsed_ - duration_, 0.0);
  }

 private:
  double duration_;
  double elapsed_ = 0;
  Begin begin_;
  std::optional<std::invoke_result_t<Begin, const Node&>> change_;
};

template <class Begin>
Action tween(float seconds, Begin begin) {
  return Action(std::make_unique<Tween<Begin>>(seconds, begin));
}

// Keeps a value at an offset from where it began. Whatever else changes the value meanwhile shifts
// that beginning, so changes add up, yet an undisturbed one gathers no rounding error.
template <class Value>
class Offsetter {
 public:
  explicit Offsetter(Value start) : start_(start), last_(start) {}

  // Takes the value as it is now and the offset due by now, and gives the value to set. Say it
  // began at 10 and was last set to 12. If something else has moved it to 15, start_ becomes 13,
  // and an offset of 4 gives 17.
  Value next(Value present, Value offset) {
    start_ += present - last_;
    return last_ = start_ + offset;
  }

 private:
  Value start_;
  Value last_;
};

// `path` gives the whole way covered at progress t, not the part since the last step.
template <class Path>
auto following(const Node& start, Path path) {
  return [place = Offsetter(start.position()), path](Node& node, float t) mutable {
    node.setPosition(place.next(node.position(), path(t)));
  };
}

auto straight(Vec2 distance) {
  return [distance](float t) { return distance * t; };
}

// A cubic Bézier curve that begins at the origin, so the term for its first point drops out and
// the result is an offset. At t = 0.5 the weights are 0.375, 0.375 and 0.125.
auto curved(const Curve& curve) {
  return [curve](float t) {
    const float u = 1 - t;
    return 3 * u * u * t * curve.control1 + 3 * u * t * t * curve.control2 + t * t * t * curve.end;
  };
}

// Sets the scale outright, without an Offsetter. Two of these at once on one node don't add up:
// the one that runs later in a frame wins.
auto scaling(Vec2 from, Vec2 to) {
  return [from, to](Node& node, float t) { node.setScale(lerp(from, to, t)); };
}

Action fadeTo(float seconds, int opacity) {
  return tween(seconds, [opacity](const Node& start) {
    return [from = start.opacity(), opacity](Node& node, float t) {
      node.setOpacity(from + static_cast<int>(std::lround((opacity - from) * t)));
    };
  });
}

}  // namespace

Action moveBy(float seconds, Vec2 distance) {
  return tween(seconds, [=](const Node& start) { return following(start, straight(distance)); });
}

Action moveTo(float seconds, Vec2 position) {
  return tween(seconds, [=](const Node& start) {
    // The goal becomes a distance here, so the node ends at `position` only if nothing else moves
    // it meanwhile.
    return following(start, straight(position - start.position()));
  });
}

Action curveBy(float seconds, const Curve& relative) {
  return tween(seconds, [=](const Node& start) { return following(start, curved(relative)); });
}

Action curveTo(float seconds, const Curve& absolute) {
  return tween(seconds, [=](const Node& start) {
    const Vec2 from = start.position();
    return following(
        start, curved({absolute.control1 - from, absolute.control2 - from, absolute.end - from}));
  });
}

Action rotateBy(float seconds, float degrees) {
  return tween(seconds, [=](const Node& start) {
    // The angle isn't reduced to one turn: 720 degrees are two full turns.
    return [angle = Offsetter(start.rotation()), degrees](Node& node, float t) mutable {
      node.setRotation(angle.next(node.rotation(), degrees * t));
    };
  });
}

Action rotateTo(float seconds, float degrees) {
  return tween(seconds, [=](const Node& start) {
    // The shorter way round, from -180 to 180. From 350 to 10 the difference is -340, and its
    // remainder is 20.
    const float turn = std::remainder(degrees - start.rotation(), 360.0f);
    // Counts back from the goal, so the end is exactly `degrees`. In that example it sets -10 at
    // first, the same angle as 350, and 10 at last.
    return [=](Node& node, float t) { node.setRotation(degrees - turn * (1 - t)); };
  });
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(float seconds, float x, float y) {
  return tween(seconds, [=](const Node& start) { return scaling(start.scale(), {x, y}); });
}

Action scaleBy(float seconds, float factor) { return scaleBy(seconds, factor, factor); }

Action scaleBy(float seconds, float x, float y) {
  return tween(seconds, [=](const Node& start) {
    const Vec2 from = start.scale();
    return scaling(from, {from.x * x, from.y * y});
  });
}

Action fadeIn(float seconds) { return fadeTo(seconds, Node::kOpaque); }

Action fadeOut(float seconds) { return fadeTo(seconds, 0); }

Action delay(float seconds) {
  return tween(seconds, [](const Node&) { return [](Node&, float) {}; });
}

}  // namespace tovalune
