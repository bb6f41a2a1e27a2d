/*
 * Runs one round of the train game as a chain of timed actions: arrival, tries with options,
 * parade and departure. The busy flag drops taps while the train drives in or an option flies, and
 * aniEnd() clears it at the end of each such sequence. A wrong option returns to its place and may
 * be followed by another, while the right one locks the answer and leads to the parade.
 */
#include "games/turns/TrainTurn.hpp"

#include "games/props/OptionFlight.hpp"
#include "games/props/Steam.hpp"

namespace tovalune::games {
namespace {

constexpr float kTrainCardScale = 0.5f;
constexpr int kTapBurst = 4;

enum Depth { kTrainZ, kCardsZ, kSteamZ };

}  // namespace

TrainTurn::TrainTurn(const Stage& stage, const TrainDeal& deal, const Cargo& cargo)
    : Turn(stage),
      deal_(deal),
      cargo_(cargo),
      train_(makeTrain()),
      cards_(add<AnswerCards>({.z = kCardsZ}, deal.choice, cargo.subject, CardLayout::underTrain,
                              kTrainCardScale, cargo.scale.get())) {
  startTrain();
}

// Runs inside the initializer list, so deal_ and cargo_ must stay declared before train_.
Train& TrainTurn::makeTrain() { return add<Train>({.z = kTrainZ}, deal_, cargo_); }

void TrainTurn::startTrain() {
  trainBusy_ = true;
  train_.arrive();
  add<Steam>({.z = kSteamZ}, train_);
  run(sequence(delay(Train::kRunSeconds + 0.2f), aniEnd()));
}

void TrainTurn::tap(Vec2 point) {
  if (trainBusy_) return;
  // The gap has no item to speak, so a tap there falls through to the cards.
  if (const std::optional<int> car = train_.carAt(point); car && *car != deal_.gapIndex) {
    setParticle4(point, kTapBurst);
    sucTrain(*car);
  } else if (const std::optional<int> card = cards_.cardAt(point)) {
    setParticle4(point, kTapBurst);
    cards_.choose(*card, 0.05f);
    flyOption(*card);
  }
}

void TrainTurn::flyOption(int card) {
  trainBusy_ = true;
  const OptionFlight flight(cards_.positionOf(card), train_.gapPosition(), cargo_.scale.get(),
                            randomSource());
  Sprite& option = cards_.content(card);
  if (card == deal_.choice.rightOption) {
    // Locked before the flight, because aniEnd() clears the busy flag before the parade starts.
    lockAnswer();
    option.run(sequence(flight.there(), call([this] { train_.fillGap(); }), delay(0.1f), fadeOut(0),
                        aniEnd(), delay(0.5f), call([this] { successCh(); })));
  } else {
    option.run(sequence(flight.there(), delay(0.2f), call([this] { failCh(); }), delay(0.3f),
                        flight.back(), delay(0.1f), aniEnd()));
  }
}

Action TrainTurn::aniEnd() {
  return call([this] { trainBusy_ = false; });
}

void TrainTurn::successCh() {
  std::vector<Action> cars;
  cars.reserve(deal_.row.length);
  // With five cars, they start at 0 to 4 seconds, the cheer comes at 5 and the departure at 5.4.
  for (int car = 0; car < deal_.row.length; ++car) {
    cars.push_back(sequence(call([this, car] { sucTrain(car); }), delay(1)));
  }
  run(sequence(sequence(std::move(cars)), call([this] { sucAllTrain(); }), delay(0.4f),
               call([this] { endTrain(); })));
}

void TrainTurn::sucTrain(int car) {
  train_.pulseItem(car);
  soundLetterPronunciation_.play(cargo_.subject.sound(deal_.row.start + car));
}

void TrainTurn::sucAllTrain() {
  playEffect("correct.mp3");
  train_.cheer();
}

void TrainTurn::endTrain() {
  train_.depart();
  nextTurnAfter(Train::kRunSeconds + 0.4f);
}

void TrainTurn::failCh() {
  playEffect("wrong.mp3");
  train_.shakeGapCar();
}

}  // namespace tovalune::games
