#pragma once

#include <vector>

#include "app/scenes/Decoration.hpp"
#include "engine/scene/Timer.hpp"

namespace tovalune {

/// Seven letters and numbers that say their names, an oni and a ninja.
class Decorations final : public Node {
 public:
  Decorations();

  /// Everything under the finger fidgets.
  void startImageAction(Vec2 finger);
  /// The last of those does its trick, wherever the finger is by now.
  void endImageAction();
  void cancelImageAction();

 private:
  /// Pops in the next letter.
  void setAni();

  std::vector<Decoration*> decorations_;
  std::vector<Decoration*> touched_;
  std::size_t popInCount_ = 0;
  Timer popIn_{[this] { setAni(); }};
};

}  // namespace tovalune
