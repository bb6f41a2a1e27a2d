/*
 * Lays out four cards with a picture on each and finds the one under a point. Card and picture are
 * siblings at the same place, each with its own scale, so the pulse in `choose` moves the card
 * alone. The index from `cardAt` is what the other methods take.
 */
#include "games/props/AnswerCards.hpp"

#include <fmt/core.h>

#include "games/props/GameBar.hpp"
#include "games/props/Reactions.hpp"

namespace tovalune::games {
namespace {

struct Square {
  std::array<float, 2> x;
  std::array<float, 2> y;
};

constexpr ByEachPlatform<Square> kSquare{.pad = {{145, 345}, {255, 100}},
                                         .phone1136 = {{145, 335}, {250, 120}},
                                         .phone1024 = {{155, 345}, {250, 120}},
                                         .phone960 = {{155, 345}, {250, 120}}};

constexpr ByEachPlatform<std::array<float, kOptionCount>> kBarX{.pad = {90, 190, 290, 390},
                                                                .phone1136 = {90, 190, 290, 390},
                                                                .phone1024 = {94, 191, 289, 386},
                                                                .phone960 = {94, 191, 289, 386}};

constexpr std::array<float, kOptionCount> kUnderTrainX{82, 187, 292, 397};
constexpr ByPlatform<float> kUnderTrainY{.pad = 80, .phone = 100};

Vec2 cardPosition(CardLayout layout, int card) {
  switch (layout) {
    // The remainder picks the column and the quotient the row: on the pad, card 2 goes to x 145
    // and y 100, the lower left.
    case CardLayout::square: return uccp(kSquare.get().x[card % 2], kSquare.get().y[card / 2]);
    case CardLayout::onGameBar: return onGameBar(kBarX.get()[card]);
    default: return uccp(kUnderTrainX[card], kUnderTrainY.get());
  }
}

}  // namespace

AnswerCards::AnswerCards(const Choice& choice, const Subject& subject, CardLayout layout,
                         float cardScale, float contentScale)
    : cardScale_(cardScale) {
  for (int i = 0; i < kOptionCount; ++i) {
    const Vec2 position = cardPosition(layout, i);
    // Cards count from 0 but their pictures from 1, so card 0 shows numbercard1.
    cards_[i] = &add<Sprite>({.position = position, .scale = cardScale},
                             fmt::format("numbercard{}", i + 1));
    contents_[i] = &add<Sprite>({.z = 1, .position = position, .scale = contentScale},
                                subject.picture(choice.options[i]));
  }
}

// Tests the cards, not the pictures on them. Where two overlap, the lower index wins.
std::optional<int> AnswerCards::cardAt(Vec2 point) const { return firstHit(cards_, point); }

void AnswerCards::choose(int card, float growth) {
  playChooseSound();
  // `at` throws for an index outside 0 to 3.
  cards_.at(card)->run(tapPulse(cardScale_, growth));
}

}  // namespace tovalune::games
