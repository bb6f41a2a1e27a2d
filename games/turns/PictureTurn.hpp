#pragma once

#include "games/turns/CardTurn.hpp"

namespace tovalune::games {

/// The child sees a word's picture, and finds the hiragana that it stands for.
class PictureTurn final : public CardTurn {
 public:
  PictureTurn(const Stage& stage, const Choice& choice);

  void tap(Vec2 point) override;

 private:
  void reveal(Answer given) override;

  Sprite& picture_;
};

}  // namespace tovalune::games
