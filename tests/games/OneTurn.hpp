#pragma once

#include <functional>

#include "engine/scene/Director.hpp"
#include "games/QuizScene.hpp"
#include "tests/support/Harness.hpp"

namespace tovalune::test {

/// A quiz that deals the same turn again and again.
template <class Kind>
class OneTurn final : public games::QuizScene {
 public:
  template <class... Arguments>
  explicit OneTurn(Arguments... arguments)
      : QuizScene(SceneGameOne, "bearsong.mp3",
                  {"Image_GAMEPIC01.plist", "Image_GAMEPIC02.plist", "Image_CARD.plist",
                   "Image_WRITEGANA01.plist", "Image_WRITEGANA02.plist", "Image_GAMENUMBER.plist"},
                  ColorOrder::forwards),
        deal_([=, this] { return &addTurn<Kind>(arguments...); }) {
    setGame();
  }

 private:
  games::Turn& dealTurn(int /*turnCounter*/) override { return *deal_(); }

  std::function<games::Turn*()> deal_;
};

/// Puts a turn with a chosen deal on the screen, and forgets what was heard.
template <class Kind, class... Arguments>
void openTurn(Harness& app, Arguments... arguments) {
  // The scene that goes takes unused sheets with it, so it has to go first.
  director().replaceScene(std::make_unique<Node>());
  app.step();
  director().replaceScene(std::make_unique<OneTurn<Kind>>(arguments...));
  app.step();
  app.takeEvents();
}

}  // namespace tovalune::test
