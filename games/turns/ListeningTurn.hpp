#pragma once

#include <string>

#include "games/turns/CardTurn.hpp"

namespace tovalune::games {

struct Listening {
  Subject subject;
  CardStyle cards;
  std::string (*label)(int item);  ///< the answer in writing, on the game bar; may be null
  float nextTurnSeconds;
};

/// The four large cards of a listening turn.
constexpr CardStyle largeCards(ByPlatform<float> contentScale, float wrongGrowth, float rightWobble,
                               float revealWobble) {
  return {.layout = CardLayout::square,
          .cardScale = {.pad = 1, .phone = 0.96f},
          .contentScale = contentScale,
          .burstStrength = 2,
          .cardPulse = 0.05f,
          .wrongGrowth = wrongGrowth,
          .rightWobble = rightWobble,
          .revealWobble = revealWobble};
}

inline constexpr ByPlatform<float> kCardGlyphScale{.pad = 0.5f, .phone = 0.48f};
inline constexpr ByPlatform<float> kCardPictureScale{.pad = 0.6f, .phone = 0.6f};

constexpr Listening kanaListening(Script script) {
  return {kanaIn(script), largeCards(kCardGlyphScale, 0.15f, 0.08f, 0.08f), nullptr, 4.7f};
}
inline constexpr Listening kWordListening{
    kWords, largeCards(kCardPictureScale, 0.04f, 0.05f, 0.024f), wordLabel, 4.9f};
inline constexpr Listening kNumberListening{
    kNumbers, largeCards(kCardGlyphScale, 0.16f, 0.08f, 0.08f), numberLabel, 4.7f};

/// The child hears a kana, a word or a number, and finds its card.
class ListeningTurn : public CardTurn {
 public:
  ListeningTurn(const Stage& stage, const Choice& choice, const Listening& listening);

 protected:
  void reveal(Answer given) override;

 private:
  void speakTwice();

  Listening listening_;
};

}  // namespace tovalune::games
