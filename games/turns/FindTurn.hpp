#pragma once

#include <array>

#include "games/turns/CardTurn.hpp"

namespace tovalune::games {

/// The child finds the animals of one kind among ten, and says how many they are.
class FindTurn final : public CardTurn {
 public:
  FindTurn(const Stage& stage, const FindDeal& deal);

  void tap(Vec2 point) override;

 private:
  void makeAnimals();
  /// "How many …?", with the animal's icon for its first word. Gives the icon.
  Sprite& addQuestion();

  void tapIcon(Vec2 point);
  void tapAnimal(int cell, Vec2 point);
  void reveal(Answer given) override;

  bool isTarget(int cell) const { return deal_.gridKinds[cell] == deal_.targetKind; }

  FindDeal deal_;
  std::array<Sprite*, kFindGridSize> animals_{};
  Sprite& icon_;
  Cue playSound4_;  // the name of the animal to find
  Timer soundLetterPronunciation3_;
  Cue sucSound_;  // the late fanfare
};

}  // namespace tovalune::games
