#pragma once

#include <memory>

#include "games/QuizScene.hpp"

namespace tovalune::games {

/// The kana quiz: five kinds of turn, each twice, and then the memory game.
class GameOne final : public QuizScene {
 public:
  static std::unique_ptr<Node> scene() { return std::make_unique<GameOne>(); }

  GameOne();

 private:
  Turn& dealTurn(int turnCounter) override;
};

}  // namespace tovalune::games
