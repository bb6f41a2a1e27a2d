#pragma once

#include <vector>

#include "games/turns/CardTurn.hpp"

namespace tovalune::games {

/// The child says how many animals there are, and may touch them to have them counted aloud.
class CountingTurn final : public CardTurn {
 public:
  CountingTurn(const Stage& stage, const Choice& choice, int animalKind);

  void tap(Vec2 point) override;

 private:
  void setAnimal(int kind);
  void count(Vec2 point);
  void reveal(Answer given) override;

  /// Makes an animal breathe, from its resting size.
  void iconAction(Sprite& copy) const;
  float restingScale() const;

  std::vector<Sprite*> animals_;
  std::vector<Sprite*> uncounted_;
  Cue playSound3_;  // the count so far
  Cue sucSound_;    // the late fanfare
};

}  // namespace tovalune::games
