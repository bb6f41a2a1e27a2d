/*
 * Chooses the kind of each turn in the kana quiz from the turn's number and deals its content at
 * random. The base class keeps the number and asks for the next turn.
 */
#include "games/GameOne.hpp"

#include "games/turns/KanaListeningTurn.hpp"
#include "games/turns/ListeningTurn.hpp"
#include "games/turns/MemoryTurn.hpp"
#include "games/turns/PictureTurn.hpp"
#include "games/turns/TrainTurn.hpp"

namespace tovalune::games {
namespace {

constexpr int kTurnsInCycle = 11;

}  // namespace

GameOne::GameOne()
    : QuizScene(SceneGameOne, "bearsong.mp3",
                {"Image_GAMEPIC01.plist", "Image_GAMEPIC02.plist", "Image_CARD.plist",
                 "Image_WRITEGANA01.plist", "Image_WRITEGANA02.plist"},
                ColorOrder::forwards) {
  // Called here because in the base constructor the virtual `dealTurn` wouldn't reach this class
  // yet.
  setGame();
}

Turn& GameOne::dealTurn(int turnCounter) {
  Random& random = randomSource();
  // Turn 11 leaves 0 and so gets the memory game by `default`; turn 12 leaves 1 and begins the
  // cycle again.
  switch (turnCounter % kTurnsInCycle) {
    case 1:
    case 2: {
      // A statement of its own fixes the order of the two random draws.
      const Choice choice = dealKana(random);
      return addTurn<KanaListeningTurn>(choice, dealScript(random));
    }
    case 3:
    case 4: return addTurn<PictureTurn>(dealKana(random));
    case 5:
    case 6: return addTurn<ListeningTurn>(dealWords(random), kWordListening);
    case 7:
    case 8: {
      const TrainDeal deal = dealKanaTrain(random);
      return addTurn<TrainTurn>(deal, kanaCargo(dealScript(random)));
    }
    case 9:
    case 10: return addTurn<TrainTurn>(dealKanaTrain(random), kPictureCargo);
    default: return addTurn<MemoryTurn>(dealMemory(random));
  }
}

}  // namespace tovalune::games
