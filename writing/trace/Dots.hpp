#pragma once

#include <vector>

#include "engine/scene/Sprite.hpp"
#include "writing/trace/ColorCycle.hpp"
#include "writing/trace/DotPath.hpp"

namespace tovalune::writing {

/// The dots of one shape, which are reached strictly in order. The next one to reach pulses, and a
/// line's dots appear when the line before it is done.
class Dots final : public Node {
 public:
  /// Each line takes the next colour.
  Dots(const DotPath& path, ColorCycle& colors);

  /// Moves the target on if the point lies on it, and says whether it did.
  bool reach(Vec2 point);

  /// Never true of a shape without dots.
  bool shapeComplete() const { return target_ > 0 && target_ == count(); }

  /// The dots are numbered from 0, right through the lines.
  int count() const { return static_cast<int>(dots_.size()); }
  Vec2 positionOf(int number) const { return dots_[number].back.position(); }

  /// The dot flashes once and fades away.
  void setAni2(int number);

 private:
  struct Dot {
    Sprite& back;
    Sprite& front;  ///< its glow
    float baseScale;
  };

  /// Makes the target pulse, and shows its line if it is the first there.
  void setAni();

  std::vector<Dot> dots_;
  int pointsPerLine_ = 0;
  int target_ = 0;
};

}  // namespace tovalune::writing
