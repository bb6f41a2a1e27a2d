#pragma once

#include <initializer_list>
#include <string_view>

#include "app/CommonS.hpp"
#include "app/Sound.hpp"
#include "engine/scene/RenderTarget.hpp"
#include "games/turns/Turn.hpp"

namespace tovalune::games {

/// What the two quizzes share: the backdrop, the way out, and one turn after another without end.
class QuizScene : public CommonS {
 public:
  bool touchBegan(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;

 protected:
  enum class ColorOrder { forwards, backwards };

  QuizScene(SceneId id, std::string_view music, std::initializer_list<std::string_view> sheets,
            ColorOrder colorOrder);

  /// Clears the turn away and deals the next. A quiz calls it once, for its first turn.
  void setGame();

  template <std::derived_from<Turn> Kind, class... Arguments>
  Turn& addTurn(Arguments&&... arguments) {
    return add<Kind>({.z = kTurnZ}, Stage{*this, nextTurn_, correctStamp_},
                     std::forward<Arguments>(arguments)...);
  }

 private:
  static constexpr int kTurnZ = 100;

  /// Makes, by `addTurn`, the turn of that number. They count from 1.
  virtual Turn& dealTurn(int turnCounter) = 0;

  RenderTarget& setCanvas();
  void resetCanvasColor();
  void displayBackground();
  void displayMainMenu();
  static void moveToHome();

  SceneMusic music_;
  RenderTarget& canvas_;
  ColorOrder colorOrder_;
  int turnCounter_ = 0;
  NodeRef<Turn> turn_;
  NodeRef<Sprite> correctStamp_;
  Timer nextTurn_{[this] { setGame(); }};
};

}  // namespace tovalune::games
