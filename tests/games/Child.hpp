#pragma once

#include <string>
#include <vector>

#include "tests/support/Harness.hpp"

namespace tovalune::test {

enum class TurnKind {
  kanaListening,
  pictureToKana,
  wordListening,
  kanaTrain,
  pictureTrain,
  memory,
  numberListening,
  numberTrain,
  findAndCount,
  counting,
};

/// A sound that is due so many seconds after some moment. The name may be a shell pattern.
struct Due {
  double seconds;
  std::string name;
};

/// The number in a name such as "hw07.mp3" or "gn12".
int numberIn(const std::string& name);

inline Vec2 centre(const Sprite* sprite) { return sprite->screenBox().centre(); }

/// Plays the quizzes from what is on the screen and what is heard, and from nothing else.
class Child {
 public:
  explicit Child(Harness& app) : app_(app) {}

  TurnKind turnKind() const;

  /// Listens, or waits for the train, and works the answer out. Not for the memory game.
  int solve();

  /// The option that shows the item, and one that doesn't.
  const Sprite& option(int item) const;
  const Sprite& optionOtherThan(int item) const;

  /// What the cars carry, from the front; null for an empty car.
  std::vector<const Sprite*> load() const;

  /// Turns a memory card over, and gives the number of the picture on it.
  int turnOver(Vec2 card);
  /// Where the memory cards lie that are face down.
  std::vector<Vec2> faceDown() const;
  /// Returns as the last card has turned over, and gives its number.
  int findAllPairs();

  /// Answers rightly and waits for the next turn.
  void passTurn();
  /// Passes turns until one of that kind begins.
  void playUpTo(TurnKind kind);
  /// Gives the seconds that it took.
  double waitForNextTurn();

  /// Taps, and forgets what was heard before.
  void tap(Vec2 point);
  /// Checks all that was heard since `tap` or the last check, timed from that moment.
  void expectHeard(const std::vector<Due>& sounds);

 private:
  std::vector<const Sprite*> options() const;
  const Sprite* itemOn(const Sprite& holder) const;

  Harness& app_;
  double since_ = 0;
};

}  // namespace tovalune::test
