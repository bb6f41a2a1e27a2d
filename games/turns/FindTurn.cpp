/*
 * Lets the child search a grid of ten animals before answering on the cards below. A tap goes to
 * the first of three that it hits: the question's icon, which repeats the animal's name, then an
 * animal, which tells whether it is of the wanted kind, then the cards. Only the cards can settle
 * the turn, through CardTurn, which later calls reveal().
 */
#include "games/turns/FindTurn.hpp"

#include <fmt/core.h>

#include <cmath>

#include "app/Layout.hpp"
#include "app/content/Animals.hpp"
#include "app/shared/CountingGrid.hpp"
#include "app/shared/Motions.hpp"
#include "games/props/Reactions.hpp"

namespace tovalune::games {
namespace {

// In the layout grid.
struct Grid {
  Vec2 first;
  Vec2 step;
};

constexpr int kGridColumns = 5;
constexpr ByEachPlatform<Grid> kGrid{.pad = {{73, 223}, {85, -115}},
                                     .phone1136 = {{60, 218}, {90, -100}},
                                     .phone1024 = {{80, 218}, {80, -100}},
                                     .phone960 = {{80, 218}, {80, -100}}};

struct Question {
  float labelScale;
  float iconScale;
  float gap;
};

constexpr ByPlatform<Question> kQuestion{.pad = {1, 0.285f, 56}, .phone = {0.9f, 0.25f, 40}};
constexpr float kQuestionHeight = 0.92f;  // as a share of the screen's

constexpr int kAnimalBurst = 3;

// The scale for ten animals, whatever the answer is.
float gridScale() { return animalScale(kFindGridSize, platformType()); }

void playGameOKSound() { playEffect("btngameok01.mp3"); }

void playGameNoSound() {
  // Picks one of three sounds. The number is padded to two digits, so a draw of 2 plays
  // btngameno03.mp3.
  playEffect(fmt::format("btngameno{:02}.mp3", randomSource().below(3) + 1));
}

}  // namespace

// addQuestion() reads deal_ while the members are being initialised, so deal_ has to stay declared
// before icon_.
FindTurn::FindTurn(const Stage& stage, const FindDeal& deal)
    : CardTurn(stage, deal.choice, kNumbers, numberRow(4)),
      deal_(deal),
      icon_(addQuestion()),
      soundLetterPronunciation3_(
          [this] { playSound4_.play(std::string(animal(deal_.targetKind).sound)); }) {
  makeAnimals();
}

void FindTurn::makeAnimals() {
  const auto [first, step] = kGrid.get();
  for (int cell = 0; cell < kFindGridSize; ++cell) {
    // Cells fill row by row. Cell 7 is column 2 of row 1, on the pad at x = 73 + 2 * 85 = 243 and
    // y = 223 - 115 = 108.
    const int column = cell % kGridColumns;
    const int row = cell / kGridColumns;
    animals_[cell] = &add<Sprite>(
        {.position = uccp(first.x + column * step.x, first.y + row * step.y), .scale = gridScale()},
        animalPicture(deal_.gridKinds[cell]));
  }
}

// Runs before icon_ is bound, so it works on local references and hands the icon back for it.
Sprite& FindTurn::addQuestion() {
  const auto [labelScale, iconScale, gap] = kQuestion.get();
  Sprite& label = add<Sprite>({.z = 1, .scale = labelScale}, "counttoja.png");
  Sprite& icon = add<Sprite>({.z = 1, .scale = iconScale}, animalPicture(deal_.targetKind));

  const Size screen = kDesignArea.get().size();
  const float iconWidth = icon.size().width * iconScale;
  const float total = std::trunc(label.size().width * labelScale + gap + iconWidth);
  icon.setPosition(
      {std::trunc((screen.width - total + iconWidth) / 2), screen.height * kQuestionHeight});
  label.setPosition(icon.position() + Vec2{gap + label.size().width / 2, 0});

  icon.run(pulse(0.5f, iconScale, iconScale + 0.02f));
  return icon;
}

void FindTurn::tap(Vec2 point) {
  // The order decides overlaps: a touch on the icon or an animal never reaches the cards behind,
  // and so can't answer by accident.
  if (icon_.contains(point)) {
    tapIcon(point);
  } else if (const std::optional<int> cell = firstHit(animals_, point)) {
    tapAnimal(*cell, point);
  } else {
    CardTurn::tap(point);
  }
}

void FindTurn::tapIcon(Vec2 point) {
  // The moves are relative and cancel out, 8 up and 8 down, so the icon ends where it began.
  icon_.run(sequence(moveBy(0.4f, layoutVector(0, 8)), moveBy(0.2f, layoutVector(0, -8))));
  setParticle4(point, 4);
  soundLetterPronunciation3_.after(0);
}

void FindTurn::tapAnimal(int cell, Vec2 point) {
  Sprite& tapped = *animals_[cell];
  playButtonSound();
  settle(tapped, gridScale());
  setParticle4(point, kAnimalBurst);
  // Neither branch locks the answer or keeps a tally, so the same animal can be tried again and
  // again.
  if (isTarget(cell)) {
    playGameOKSound();
    tapped.run(swell(gridScale(), 0.15f, 0.4f, 0.2f));
  } else {
    playGameNoSound();
    tapped.run(shake(4, 8, 0.075f));
  }
}

void FindTurn::reveal(Answer given) {
  for (int cell = 0; cell < kFindGridSize; ++cell) {
    // Only the animals that make up the answer move, which shows what was to be counted.
    if (!isTarget(cell)) continue;
    animals_[cell]->run(breathe(gridScale()));
    setParticle4(animals_[cell]->position(), kAnimalBurst);
  }
  soundLetterPronunciation_.play(numberSound(target()), 0.5f);
  if (given == Answer::right) {
    playEffect("btnok.mp3");
    sucSound_.play("correct.mp3", 1.2f);
  }
  // The extra 1.2 seconds after a right answer match the delay of the fanfare.
  nextTurnAfter(given == Answer::right ? 4.2f : 3);
}

}  // namespace tovalune::games
