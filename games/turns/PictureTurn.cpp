/*
 * Shows a word's picture above a row of cards and leaves the dealing and judging of the cards to
 * the base class. A tap on the picture only plays with it, and any other tap goes on to the cards.
 * The reveal shows and speaks the word for either answer, then asks for the next turn.
 */
#include "games/turns/PictureTurn.hpp"

#include "app/Layout.hpp"
#include "games/props/Reactions.hpp"

namespace tovalune::games {
namespace {

constexpr CardStyle kKanaRow{.layout = CardLayout::onGameBar,
                             .cardScale = {.pad = 0.48f, .phone = 0.44f},
                             .contentScale = {.pad = 0.3f, .phone = 0.24f},
                             .burstStrength = 4,
                             .cardPulse = 0.05f,
                             .wrongGrowth = 0.15f,
                             .rightWobble = 0.08f,
                             .revealWobble = 0.08f};

constexpr ByPlatform<float> kPictureScale{.pad = 1.2f, .phone = 1.1f};
constexpr LayoutPoint kPicturePlace{240, 212, {{32, 68}, {88, 0}, {32, 0}}};
constexpr LayoutPoint kLabelPlace{240, 95, {{32, 16}, {88, 0}, {32, 0}}};

}  // namespace

// The base is built first, so target() already has its answer when the picture is made.
PictureTurn::PictureTurn(const Stage& stage, const Choice& choice)
    : CardTurn(stage, choice, kHiragana, kKanaRow),
      picture_(add<Sprite>({.position = kPicturePlace.get(), .scale = kPictureScale.get()},
                           wordPicture(target()))) {}

void PictureTurn::tap(Vec2 point) {
  if (!picture_.contains(point)) return CardTurn::tap(point);
  setParticle4(point, 2);
  // Ending the running action first keeps two of them from scaling the picture at once.
  picture_.stopActions();
  picture_.run(swell(kPictureScale.get(), 0.05f, 0.3f, 0.3f));
}

void PictureTurn::reveal(Answer given) {
  if (given == Answer::right) playEffect("correct.mp3");
  picture_.stopActions();
  picture_.run(answerWobble(kPictureScale.get(), 0.1f));
  fadeInLabel(wordLabel(target()), kLabelPlace.get());
  soundLetterPronunciation2_.play(wordSound(target()), 1);
  soundLetterPronunciation_.play(kanaSound(target()), 3);
  nextTurnAfter(6);
}

}  // namespace tovalune::games
