#pragma once

#include <string_view>

#include "app/Platform.hpp"
#include "games/props/AnswerCards.hpp"
#include "games/props/Cue.hpp"
#include "games/turns/Turn.hpp"

namespace tovalune::games {

/// How the cards of a turn look, and how strongly they react. Reactions are added to the scale.
struct CardStyle {
  CardLayout layout;
  ByPlatform<float> cardScale;
  ByPlatform<float> contentScale;
  int burstStrength;
  float cardPulse;
  float wrongGrowth;   ///< of a wrong option as it shakes
  float rightWobble;   ///< of the right one when it is chosen
  float revealWobble;  ///< and when it has to be shown
};

/// A turn that the first card tapped decides. Right or wrong, the answer is then shown and spoken.
class CardTurn : public Turn {
 public:
  void tap(Vec2 point) override;

 protected:
  enum class Answer { right, wrong };

  CardTurn(const Stage& stage, const Choice& choice, const Subject& subject,
           const CardStyle& style);

  /// Shows and speaks the answer, and sets the time of the next turn. After a wrong card it comes
  /// two seconds late.
  virtual void reveal(Answer given) = 0;

  int target() const { return choice_.target(); }
  void fadeInLabel(std::string_view picture, Vec2 position);

  // Whatever these two have yet to say of the question is dropped when the answer comes.
  Cue soundLetterPronunciation_;
  Cue soundLetterPronunciation2_;

 private:
  void isSuccess();
  void isFailure(Sprite& chosen);
  void afterFail();
  void wobbleRightOption(float growth);
  void showCorrectStamp();

  Choice choice_;
  CardStyle style_;
  AnswerCards& cards_;
  Timer afterFail_{[this] { afterFail(); }};
};

/// The row of numbers under a picture of animals.
constexpr CardStyle numberRow(int burstStrength) {
  return {.layout = CardLayout::onGameBar,
          .cardScale = {0.44f, 0.44f},
          .contentScale = {0.24f, 0.24f},
          .burstStrength = burstStrength,
          .cardPulse = 0.025f,
          .wrongGrowth = 0.08f,
          .rightWobble = 0.04f,
          .revealWobble = 0.04f};
}

}  // namespace tovalune::games
