#pragma once

#include <array>
#include <functional>

#include "engine/scene/Sprite.hpp"
#include "engine/scene/Timer.hpp"
#include "writing/canvas/Crayons.hpp"

namespace tovalune::writing {

/// The stored crayon, 1..7. Any other stored value counts as yellow.
int chosenCrayon();

/// A case of crayons that slides in from the right edge. It starts out closed, beyond that edge.
class CrayonPanel final : public Node {
 public:
  /// `onPick` is called once a new choice has been stored.
  explicit CrayonPanel(std::function<void()> onPick);

  /// Out, or on its way in.
  bool crayonPanelOpen() const { return crayonPanelOpen_; }

  /// Slides in or out, with the button sound.
  void moveCrayonLayer();

  /// Picks the crayon at that point of the screen, unless it is the chosen one already. The panel
  /// closes a second after the last pick.
  void pick(Vec2 point);

 private:
  Sprite& crayonSprite(int number) { return *crayons_.at(number - 1); }
  void changeCrayon(int number);

  std::function<void()> onPick_;
  std::array<Sprite*, kCrayonCount> crayons_{};
  bool crayonPanelOpen_ = false;
  Timer moveCrayonLayer2_{[this] { moveCrayonLayer(); }};  // the automatic close
};

}  // namespace tovalune::writing
