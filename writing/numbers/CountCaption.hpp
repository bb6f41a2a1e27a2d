#pragma once

#include <string>

#include "engine/scene/Label.hpp"

namespace tovalune::writing {

/// The count so far, in hiragana and in romaji, centred along the bottom of the screen.
class CountCaption final : public Node {
 public:
  explicit CountCaption(int count);

  bool covers(Vec2 point) const { return picture_.contains(point) || label_.contains(point); }
  void swell();

 private:
  Sprite& picture_;
  Label& label_;
};

}  // namespace tovalune::writing
