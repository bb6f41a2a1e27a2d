/*
 * Shows as many animals as the right answer and counts them aloud as they are touched. Each tap is
 * offered to the cards first, and counts animals only while no answer is locked. Two lists share
 * the sprites: uncounted_ shrinks with the touches, while animals_ stays whole for the reveal.
 */
#include "games/turns/CountingTurn.hpp"

#include "app/Layout.hpp"
#include "app/shared/Bursts.hpp"
#include "app/shared/CountingGrid.hpp"
#include "app/shared/Motions.hpp"
#include "games/props/Reactions.hpp"

namespace tovalune::games {
namespace {

constexpr LayoutPoint kNumberBoxPlace{240, 189};

}  // namespace

CountingTurn::CountingTurn(const Stage& stage, const Choice& choice, int animalKind)
    : CardTurn(stage, choice, kNumbers, numberRow(3)) {
  // With a target of zero both lists stay empty, so counting and the loop in reveal() have nothing
  // to do.
  if (target() == 0) {
    add<Sprite>({.position = kNumberBoxPlace.get(), .rotation = 90}, kNumberBoxPicture.get());
  } else {
    setAnimal(animalKind);
  }
}

void CountingTurn::setAnimal(int kind) {
  for (const Vec2 position : animalPositions(CountingGrid::quiz, target(), platformType())) {
    Sprite& copy = add<Sprite>({.position = position}, animalPicture(kind));
    iconAction(copy);
    animals_.push_back(&copy);
  }
  uncounted_ = animals_;
}

void CountingTurn::tap(Vec2 point) {
  CardTurn::tap(point);
  // Checked after the cards have had the tap, so that the touch that answers doesn't count an
  // animal as well.
  if (!answerLocked()) count(point);
}

// Where animals overlap, one touch counts them all, and only the last number is spoken.
void CountingTurn::count(Vec2 point) {
  // The hit is an index into uncounted_, valid until the erase. Each pass removes one animal, so
  // the loop ends.
  while (const std::optional<int> hit = firstHit(uncounted_, point)) {
    settle(*uncounted_[*hit], restingScale());
    uncounted_.erase(uncounted_.begin() + *hit);
    // Taken after the erase: with 5 animals, the first touch leaves 4 and says 5 - 4 = 1.
    const int runningCount = target() - std::ssize(uncounted_);
    playSound3_.play(numberSound(runningCount));
  }
}

void CountingTurn::reveal(Answer given) {
  for (int i = 0; i < std::ssize(animals_); ++i) {
    Sprite& copy = *animals_[i];
    burst(copy.position(), countingBurst(target(), i, CountingMoment::completion));
    iconAction(copy);
  }
  soundLetterPronunciation_.play(numberSound(target()), 1.2f);
  if (given == Answer::right) {
    playEffect("btnok.mp3");
    sucSound_.play("correct.mp3", 1.9f);
  }
  // A right answer stays a second longer, which leaves room for the fanfare that starts at 1.9
  // seconds.
  nextTurnAfter(given == Answer::right ? 4.9f : 3.9f);
}

void CountingTurn::iconAction(Sprite& copy) const {
  settle(copy, restingScale());
  copy.run(breathe(restingScale()));
}

float CountingTurn::restingScale() const { return animalScale(target(), platformType()); }

}  // namespace tovalune::games
