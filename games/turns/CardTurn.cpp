/*
 * Handles the one answer a card turn accepts. A tap on a card locks the answer, silences the
 * question and goes to isSuccess(), which reveals at once, or to isFailure(), which shakes the
 * card and leaves the reveal to a timer. Both ways end in the derived turn's reveal().
 */
#include "games/turns/CardTurn.hpp"

#include "games/props/Reactions.hpp"

namespace tovalune::games {
namespace {

constexpr ByPlatform<float> kLargeStampScale{.pad = 0.6f, .phone = 0.5f};
constexpr ByPlatform<float> kSmallStampScale{.pad = 0.36f, .phone = 0.3f};

// What a turn adds for itself lies under all these.
enum Depth { kCardsZ = 1, kLabelZ };

}  // namespace

CardTurn::CardTurn(const Stage& stage, const Choice& choice, const Subject& subject,
                   const CardStyle& style)
    : Turn(stage),
      choice_(choice),
      style_(style),
      cards_(add<AnswerCards>({.z = kCardsZ}, choice, subject, style.layout, style.cardScale.get(),
                              style.contentScale.get())) {}

void CardTurn::tap(Vec2 point) {
  const std::optional<int> card = cards_.cardAt(point);
  // A tap beside the cards leaves the question open.
  if (!card) return;
  setParticle4(point, style_.burstStrength);
  cards_.choose(*card, style_.cardPulse);

  lockAnswer();
  // Must come before the answer is revealed, since derived turns speak it through these same cues.
  soundLetterPronunciation_.cancel();
  soundLetterPronunciation2_.cancel();
  if (*card == choice_.rightOption) {
    isSuccess();
  } else {
    isFailure(cards_.content(*card));
  }
}

void CardTurn::fadeInLabel(std::string_view picture, Vec2 position) {
  add<Sprite>({.z = kLabelZ, .position = position, .opacity = 0}, picture).run(fadeIn(1));
}

void CardTurn::isSuccess() {
  wobbleRightOption(style_.rightWobble);
  showCorrectStamp();
  reveal(Answer::right);
}

void CardTurn::isFailure(Sprite& chosen) {
  // Growth is added to the resting scale, and the last step returns to it: a card of numberRow
  // goes from 0.24 to 0.32 and back.
  const float rest = style_.contentScale.get();
  chosen.run(
      sequence(scaleTo(0.1f, rest + style_.wrongGrowth), shake(4, 15, 0.1f), scaleTo(0.1f, rest)));
  playEffect("wrong.mp3");
  afterFail_.after(2);
}

void CardTurn::afterFail() {
  wobbleRightOption(style_.revealWobble);
  showCorrectStamp();
  reveal(Answer::wrong);
}

void CardTurn::wobbleRightOption(float growth) {
  cards_.content(choice_.rightOption).run(answerWobble(style_.contentScale.get(), growth));
}

void CardTurn::showCorrectStamp() {
  const auto& scale = style_.layout == CardLayout::square ? kLargeStampScale : kSmallStampScale;
  fadeInCorrectStamp(cards_.positionOf(choice_.rightOption), scale.get());
}

}  // namespace tovalune::games
