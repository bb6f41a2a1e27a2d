#pragma once

#include <memory>

#include "games/QuizScene.hpp"

namespace tovalune::games {

/// The number quiz: four kinds of turn, each twice.
class GameTwo final : public QuizScene {
 public:
  static std::unique_ptr<Node> scene() { return std::make_unique<GameTwo>(); }

  GameTwo();

 private:
  Turn& dealTurn(int turnCounter) override;

  int animalKind_ = 0;  // of the latest counting turn, so that the next has another
};

}  // namespace tovalune::games
