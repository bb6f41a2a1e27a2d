#pragma once

#include "games/props/AnswerCards.hpp"
#include "games/props/Cue.hpp"
#include "games/props/Train.hpp"
#include "games/turns/Turn.hpp"

namespace tovalune::games {

/// A train drives in with one car empty, and the child sends options to it until one fits.
class TrainTurn final : public Turn {
 public:
  TrainTurn(const Stage& stage, const TrainDeal& deal, const Cargo& cargo);

  void tap(Vec2 point) override;

 private:
  Train& makeTrain();
  void startTrain();
  void flyOption(int card);
  /// Ends a movement during which taps are ignored.
  Action aniEnd();

  /// The parade: each car in turn, a cheer, and the departure.
  void successCh();
  /// Pulses and speaks a car's item.
  void sucTrain(int car);
  void sucAllTrain();
  void endTrain();
  /// The empty car refuses a wrong option.
  void failCh();

  TrainDeal deal_;
  Cargo cargo_;
  Train& train_;
  AnswerCards& cards_;
  Cue soundLetterPronunciation_;
  bool trainBusy_ = false;
};

}  // namespace tovalune::games
