/*
 * Chooses the kind of each turn in the number quiz from the turn's number, as the base class asks
 * for it, and remembers the last animal kind between counting turns.
 */
#include "games/GameTwo.hpp"

#include "app/shared/CountingGrid.hpp"
#include "games/turns/CountingTurn.hpp"
#include "games/turns/FindTurn.hpp"
#include "games/turns/ListeningTurn.hpp"
#include "games/turns/TrainTurn.hpp"

namespace tovalune::games {
namespace {

constexpr int kTurnsInCycle = 8;

}  // namespace

GameTwo::GameTwo()
    : QuizScene(SceneGameTwo, "indianboy.mp3", {"Image_GAMENUMBER.plist", "Image_CARD.plist"},
                ColorOrder::backwards) {
  // By now animalKind_ has its first value, which the base constructor would have been too early
  // for.
  setGame();
}

Turn& GameTwo::dealTurn(int turnCounter) {
  Random& random = randomSource();
  // Turns 7 and 8 leave 7 and 0, and both are counting turns by `default`.
  switch (turnCounter % kTurnsInCycle) {
    case 1:
    case 2: return addTurn<ListeningTurn>(dealNumbers(random), kNumberListening);
    case 3:
    case 4: return addTurn<TrainTurn>(dealNumberTrain(random), kNumberCargo);
    case 5:
    case 6: return addTurn<FindTurn>(dealFind(random));
    default: {
      const Choice choice = dealNumbers(random);
      animalKind_ = drawAnimalKind(random, animalKind_);
      return addTurn<CountingTurn>(choice, animalKind_);
    }
  }
}

}  // namespace tovalune::games
